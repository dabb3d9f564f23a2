#include "ui/commands/window_file_commands.h"

#include "config/program_folder.h"
#include "core/data_file.h"
#include "ui/commands/file_dialogs.h"
#include "ui/document/programming_loader.h"
#include "ui/document/unsaved_work.h"
#include "ui/editor/channel_editor.h"
#include "ui/seams/file_chooser.h"
#include "ui/window/frm_main.h"

#include <QDir>
#include <QFileInfo>

namespace norvel {
namespace {

std::filesystem::path filesystemPath(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

// A name that can never be written as a file: a folder, or a place without a folder.
bool isUnusableSavePath(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() || !info.dir().exists();
}

} // namespace

WindowFileCommands::WindowFileCommands(frmMain& window, FileChooser& chooser, UnsavedWork& unsaved,
                                       QString programFolder)
    : window_(window), chooser_(chooser), unsaved_(unsaved),
      programFolder_(std::move(programFolder)), recent_(window.commandBars()) {}

QString WindowFileCommands::workingFilePath() const {
    return programPath(programFolder_, gstrTempDataFile);
}

QString WindowFileCommands::dialogStartPath() const {
    return dialogStartFolder(window_.document().filePath(), programFolder_);
}

void WindowFileCommands::NewFile() {
    if (!window_.messages().ask(TextId::gstrMsgNewFile, PromptIcon::Question))
        return;
    Programming fresh = window_.document().programming();
    DefaultParameter(fresh.settings, window_.settings().defaults);
    fresh.channels = emptyChannelTable();
    window_.document().replace({TextId::gstrStepNew}, fresh, workingFilePath());
    window_.editor().selectChannel(0);
    window_.editor().clearFrequencyBoxes();
    window_.editor().focusReceiveBox();
    unsaved_.markKept();
    window_.showFilePath();
    window_.saveSettings();
}

void WindowFileCommands::OpenFile() {
    const QString path = chooser_.chooseFileToOpen({kDataFileFilter, dialogStartPath(), {}});
    if (!path.isEmpty())
        openPath(path);
}

void WindowFileCommands::openPath(const QString& path) {
    if (!showFile(path, PromptIcon::Critical))
        return;
    window_.editor().ChannelEdit();
    window_.showFilePath();
    recent_.NowFileDir(path);
    window_.saveSettings();
    window_.editor().focusConfirmButton();
}

void WindowFileCommands::mnuRecentFile_Click(int index) {
    const QString path = recent_.path(index);
    if (!showFile(path, PromptIcon::Exclamation))
        return;
    window_.saveSettings();
    window_.showFilePath();
}

void WindowFileCommands::SaveFile() {
    if (!window_.messages().ask(TextId::gstrMsgSave, PromptIcon::Question))
        return;
    QString path = window_.document().filePath();
    if (path.isEmpty() || path == QStringLiteral(" "))
        path = workingFilePath();
    if (!writeImage(path))
        return;
    window_.document().setFilePath(path);
    window_.showFilePath();
    window_.saveSettings();
}

void WindowFileCommands::SaveAsFile() {
    const QString path =
        chooser_.chooseFileToSave({kDataFileFilter, dialogStartPath(), QStringLiteral("dat")});
    if (path.isEmpty())
        return;
    if (isUnusableSavePath(path)) {
        window_.messages().inform(TextId::gstrMsgSaveFail, PromptIcon::Critical);
        return;
    }
    if (!writeImage(path))
        return;
    window_.document().setFilePath(path);
    window_.showFilePath();
    window_.saveSettings();
}

// A missing or short file is refused whole: nothing is created and nothing changes.
bool WindowFileCommands::showFile(const QString& path, PromptIcon failureIcon) {
    RadioImage image;
    if (readDataFile(filesystemPath(path), image) != DataFileError::None) {
        window_.messages().inform(TextId::gstrMsgFileType, failureIcon);
        return false;
    }
    SoftDisplay(window_, image, {TextId::gstrStepOpen}, path);
    unsaved_.markKept();
    return true;
}

std::optional<RadioImage> WindowFileCommands::encodeImage() {
    const EncodeResult encoded =
        SetConvert(window_.document().programming(), window_.settings().catalogue);
    if (!encoded.image)
        window_.messages().inform(TextId::gstrMsgEncodeFail, PromptIcon::Critical);
    return encoded.image;
}

// An image that cannot be built is never written, so the file stays as it was.
bool WindowFileCommands::writeImage(const QString& path) {
    const std::optional<RadioImage> image = encodeImage();
    if (!image)
        return false;
    if (writeDataFile(filesystemPath(path), *image) != DataFileError::None) {
        window_.messages().inform(TextId::gstrMsgSaveFail, PromptIcon::Critical);
        return false;
    }
    unsaved_.markKept();
    return true;
}

} // namespace norvel
