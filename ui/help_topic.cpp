#include "ui/help_topic.h"

#include "config/program_folder.h"
#include "core/interface_texts.h"
#include "ui/desktop_opener.h"

#include <QFileInfo>

namespace norvel {

QString helpTopicPath(int language, const QString& programFolder, HelpFormat format) {
    const QString stem = language == kEnglish ? QStringLiteral("\\Help\\EngHELP_Ravel")
                                              : QStringLiteral("\\Help\\CHSHELP_Ravel");
    const QString file =
        format == HelpFormat::Compiled ? QStringLiteral(".chm") : QStringLiteral("\\index.html");
    return programPath(programFolder, stem + file);
}

void Help(int language, const QString& programFolder, DesktopOpener& opener) {
    const QString path = helpTopicPath(language, programFolder);
    if (QFileInfo(path).isFile()) {
        opener.open(path);
    }
}

} // namespace norvel
