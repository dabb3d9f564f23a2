#pragma once

#include <QString>

namespace norvel {

class FileChooser;
class Messenger;
class ProgrammingDocument;
class WindowRadioCommands;
struct WindowSettings;

// Help > Save Support Report: one ZIP with what support needs to see of this installation,
// the window's programming and the ports included, saved where the user chooses.
class SupportReportCommand {
  public:
    SupportReportCommand(ProgrammingDocument& document, const WindowSettings& settings,
                         Messenger& messages, FileChooser& chooser,
                         const WindowRadioCommands& radio, QString programFolder);

    void mnuSupportReport_Click();

  private:
    QString startPath() const;
    QByteArray currentProgramming() const;

    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    FileChooser& chooser_;
    const WindowRadioCommands& radio_;
    QString programFolder_;
};

} // namespace norvel
