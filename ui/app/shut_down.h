#pragma once

#include <QObject>
#include <functional>

class QSessionManager;
class QWidget;

namespace norvel {

class Messenger;
class SettingsFileStore;
class UnsavedWork;

// Leaving the program: File > Exit, the toolbar's Exit, and any other close of the main
// window, including the end of the desktop session. Each asks first; Yes stores "Path"
// and "FreEqual", and quietly keeps unsaved work as a backup. When that backup cannot be
// kept, the user may still go back and save the work.
class ShutDown : public QObject {
    Q_OBJECT

  public:
    // `endProgram` ends the program at once, without closing the window first.
    // Asks before `window` closes.
    ShutDown(QWidget& window, Messenger& messages, const UnsavedWork& unsaved,
             SettingsFileStore& store, QString programFolder, std::function<void()> endProgram);

    void mnuExit_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool confirmExit();
    void commitData(QSessionManager& manager);

    QWidget& window_;
    Messenger& messages_;
    const UnsavedWork& unsaved_;
    SettingsFileStore& store_;
    QString programFolder_;
    std::function<void()> endProgram_;
};

} // namespace norvel
