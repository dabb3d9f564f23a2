#include "ui/app/shut_down.h"

#include "config/backups.h"
#include "ui/app/settings_file_store.h"
#include "ui/document/unsaved_work.h"
#include "ui/kit/messenger.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

namespace norvel {

ShutDown::ShutDown(QWidget& window, Messenger& messages, const UnsavedWork& unsaved,
                   SettingsFileStore& store, QString programFolder,
                   std::function<void()> endProgram)
    : window_(window), messages_(messages), unsaved_(unsaved), store_(store),
      programFolder_(std::move(programFolder)), endProgram_(std::move(endProgram)) {
    window_.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &ShutDown::commitData);
}

void ShutDown::mnuExit_Click() {
    if (confirmExit())
        endProgram_();
}

// Whatever file is open, the working file is what the next start finds as "Path".
bool ShutDown::confirmExit() {
    if (!messages_.ask(TextId::gstrMsgExit, PromptIcon::Question))
        return false;
    store_.saveExitSettings();
    if (unsaved_.keepBackupIfChanged(programFolder_))
        return true;
    const QString folder = QDir::toNativeSeparators(backupsFolder(programFolder_));
    return !messages_.ask(messages_.text(TextId::gstrMsgUnsavedNotKept).arg(folder),
                          PromptIcon::Exclamation);
}

bool ShutDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close && !confirmExit()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The session ends without closing the window first; without leave to ask, nothing is
// stored and the session goes on ending.
void ShutDown::commitData(QSessionManager& manager) {
    if (!manager.allowsInteraction())
        return;
    if (!confirmExit())
        manager.cancel();
    manager.release();
}

} // namespace norvel
