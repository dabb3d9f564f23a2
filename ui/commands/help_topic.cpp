#include "ui/commands/help_topic.h"

#include "config/program_folder.h"
#include "core/interface_texts.h"
#include "ui/kit/messenger.h"
#include "ui/seams/desktop_opener.h"

#include <QDir>
#include <QFileInfo>

namespace norvel {
namespace {

constexpr HelpFormat kOtherHelpFormat =
    kDesktopHelpFormat == HelpFormat::Html ? HelpFormat::Compiled : HelpFormat::Html;

bool openHelpFile(const QString& path, DesktopOpener& opener) {
    return QFileInfo(path).isFile() && opener.open(path);
}

QString notOpenedText(const Messenger& messages, const QString& path) {
    return messages.text(TextId::gstrMsgHelpNotOpened).arg(QDir::toNativeSeparators(path));
}

// Names the file, and where to read how the help is built and installed.
void tellNotOpened(Messenger& messages, const QString& path) {
    messages.inform(notOpenedText(messages, path) + QStringLiteral("\n\n") +
                        messages.text(TextId::gstrMsgHelpReadme),
                    PromptIcon::Exclamation);
}

} // namespace

QString helpTopicPath(int language, const QString& programFolder, HelpFormat format) {
    const QString stem = language == kEnglish ? QStringLiteral("\\Help\\EngHELP_Ravel")
                                              : QStringLiteral("\\Help\\CHSHELP_Ravel");
    const QString file =
        format == HelpFormat::Compiled ? QStringLiteral(".chm") : QStringLiteral("\\index.html");
    return programPath(programFolder, stem + file);
}

void Help(Messenger& messages, int language, const QString& programFolder, DesktopOpener& opener) {
    const QString path = helpTopicPath(language, programFolder);
    if (openHelpFile(path, opener))
        return;
    const QString other = helpTopicPath(language, programFolder, kOtherHelpFormat);
    if (!QFileInfo(other).isFile()) {
        tellNotOpened(messages, path);
        return;
    }
    const QString offer =
        messages.text(TextId::gstrMsgHelpInstead).arg(QDir::toNativeSeparators(other));
    if (messages.ask(notOpenedText(messages, path) + QStringLiteral("\n\n") + offer,
                     PromptIcon::Question) &&
        !opener.open(other))
        tellNotOpened(messages, other);
}

} // namespace norvel
