#include "ui/help_topic.h"

#include "config/program_folder.h"
#include "core/interface_texts.h"
#include "ui/desktop_opener.h"
#include "ui/frm_main.h"

#include <QDir>
#include <QFileInfo>

namespace norvel {
namespace {

constexpr HelpFormat kOtherHelpFormat =
    kDesktopHelpFormat == HelpFormat::Html ? HelpFormat::Compiled : HelpFormat::Html;

bool openHelpFile(const QString& path, DesktopOpener& opener) {
    return QFileInfo(path).isFile() && opener.open(path);
}

QString notOpenedText(const frmMain& window, const QString& path) {
    return window.namedText(TextId::gstrMsgHelpNotOpened).arg(QDir::toNativeSeparators(path));
}

// Names the file, and where to read how the help is built and installed.
void tellNotOpened(frmMain& window, const QString& path) {
    window.showMessage(notOpenedText(window, path) + QStringLiteral("\n\n") +
                           window.namedText(TextId::gstrMsgHelpReadme),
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

void Help(frmMain& window, const QString& programFolder, DesktopOpener& opener) {
    const QString path = helpTopicPath(window.language(), programFolder);
    if (openHelpFile(path, opener))
        return;
    const QString other = helpTopicPath(window.language(), programFolder, kOtherHelpFormat);
    if (!QFileInfo(other).isFile()) {
        tellNotOpened(window, path);
        return;
    }
    const QString offer =
        window.namedText(TextId::gstrMsgHelpInstead).arg(QDir::toNativeSeparators(other));
    if (window.askQuestion(notOpenedText(window, path) + QStringLiteral("\n\n") + offer,
                           PromptIcon::Question) &&
        !opener.open(other))
        tellNotOpened(window, other);
}

} // namespace norvel
