#include "ui/commands/window_file_commands.h"

#include "config/program_folder.h"
#include "core/data_file.h"
#include "ui/commands/file_dialogs.h"
#include "ui/document/programming_loader.h"
#include "ui/document/unsaved_work.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/file_chooser.h"
#include "ui/seams/settings_store.h"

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

WindowFileCommands::WindowFileCommands(ProgrammingDocument& document,
                                       const WindowSettings& settings, Messenger& messages,
                                       SettingsStore& store, ChannelEditor& editor,
                                       CommandBars& bars, ProgrammingLoader& loader,
                                       FileChooser& chooser, UnsavedWork& unsaved,
                                       QString programFolder)
    : document_(document), settings_(settings), messages_(messages), store_(store), editor_(editor),
      loader_(loader), chooser_(chooser), unsaved_(unsaved),
      programFolder_(std::move(programFolder)), recent_(bars) {}

QString WindowFileCommands::workingFilePath() const {
    return programPath(programFolder_, gstrTempDataFile);
}

QString WindowFileCommands::dialogStartPath() const {
    return dialogStartFolder(document_.filePath(), programFolder_);
}

void WindowFileCommands::NewFile() {
    if (!messages_.ask(TextId::gstrMsgNewFile, PromptIcon::Question))
        return;
    Programming fresh = document_.programming();
    DefaultParameter(fresh.settings, settings_.defaults);
    fresh.channels = emptyChannelTable();
    document_.replace({TextId::gstrStepNew}, fresh, workingFilePath());
    editor_.selectChannel(0);
    editor_.clearFrequencyBoxes();
    editor_.focusReceiveBox();
    unsaved_.markKept();
    store_.saveSettings();
}

void WindowFileCommands::OpenFile() {
    const QString path = chooser_.chooseFileToOpen({kDataFileFilter, dialogStartPath(), {}});
    if (!path.isEmpty())
        openPath(path);
}

void WindowFileCommands::openPath(const QString& path) {
    if (!showFile(path, PromptIcon::Critical))
        return;
    editor_.ChannelEdit();
    recent_.NowFileDir(path);
    store_.saveSettings();
    editor_.focusConfirmButton();
}

void WindowFileCommands::mnuRecentFile_Click(int index) {
    const QString path = recent_.path(index);
    if (!showFile(path, PromptIcon::Exclamation))
        return;
    store_.saveSettings();
}

void WindowFileCommands::SaveFile() {
    if (!messages_.ask(TextId::gstrMsgSave, PromptIcon::Question))
        return;
    QString path = document_.filePath();
    if (path.isEmpty() || path == QStringLiteral(" "))
        path = workingFilePath();
    if (!writeImage(path))
        return;
    document_.setFilePath(path);
    store_.saveSettings();
}

void WindowFileCommands::SaveAsFile() {
    const QString path =
        chooser_.chooseFileToSave({kDataFileFilter, dialogStartPath(), QStringLiteral("dat")});
    if (path.isEmpty())
        return;
    if (isUnusableSavePath(path)) {
        messages_.inform(TextId::gstrMsgSaveFail, PromptIcon::Critical);
        return;
    }
    if (!writeImage(path))
        return;
    document_.setFilePath(path);
    store_.saveSettings();
}

// A missing or short file is refused whole: nothing is created and nothing changes.
bool WindowFileCommands::showFile(const QString& path, PromptIcon failureIcon) {
    RadioImage image;
    if (readDataFile(filesystemPath(path), image) != DataFileError::None) {
        messages_.inform(TextId::gstrMsgFileType, failureIcon);
        return false;
    }
    loader_.SoftDisplay(image, {TextId::gstrStepOpen}, path);
    unsaved_.markKept();
    return true;
}

std::optional<RadioImage> WindowFileCommands::encodeImage() {
    const EncodeResult encoded = SetConvert(document_.programming(), settings_.catalogue);
    if (!encoded.image)
        messages_.inform(TextId::gstrMsgEncodeFail, PromptIcon::Critical);
    return encoded.image;
}

// An image that cannot be built is never written, so the file stays as it was.
bool WindowFileCommands::writeImage(const QString& path) {
    const std::optional<RadioImage> image = encodeImage();
    if (!image)
        return false;
    if (writeDataFile(filesystemPath(path), *image) != DataFileError::None) {
        messages_.inform(TextId::gstrMsgSaveFail, PromptIcon::Critical);
        return false;
    }
    unsaved_.markKept();
    return true;
}

} // namespace norvel
