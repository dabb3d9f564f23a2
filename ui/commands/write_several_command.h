#pragma once

#include <QString>

class QWidget;

namespace norvel {

class DialogRunner;
class FileChooser;
class Messenger;
class WindowRadioCommands;
struct WindowSettings;

// Program > Write to Several Radios: the window's programming, radio after radio, on the
// port the window's sessions use and any others the user adds; the window's port goes over the
// window's own line, the others over the system's.
class WriteSeveralCommand {
  public:
    WriteSeveralCommand(const WindowSettings& settings, Messenger& messages, DialogRunner& dialogs,
                        QWidget* dialogParent, FileChooser& chooser, WindowRadioCommands& radio,
                        QString programFolder);

    void mnuWriteSeveral_Click();

  private:
    const WindowSettings& settings_;
    Messenger& messages_;
    DialogRunner& dialogs_;
    QWidget* dialogParent_;
    FileChooser& chooser_;
    WindowRadioCommands& radio_;
    QString programFolder_;
};

} // namespace norvel
