#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "config/stamped_files.h"
#include "link/trace_file.h"

#include <QTextStream>

namespace norvel::cli {

int runTrace(const QStringList& args) {
    const OptionDescription listOption{QStringLiteral("--list"), false};
    QString error;
    const auto line = parseCommandLine(args, {listOption}, &error);
    if (!line || !expectPositional(*line, {}, &error)) {
        return fail(error, kExitUsage);
    }
    const QString folder = programFolder();
    if (line->flag(listOption.name)) {
        for (const QString& path : stampedFiles(logsFolder(folder), QStringLiteral("log"))) {
            QTextStream(stdout) << path << '\n';
        }
        return 0;
    }
    const auto newest = newestTrace(folder);
    if (!newest) {
        return fail(QStringLiteral("no session trace in %1").arg(logsFolder(folder)));
    }
    const auto text = readWholeFile(*newest, &error);
    if (!text) {
        return fail(error);
    }
    QTextStream(stdout) << *newest << "\n\n" << QString::fromUtf8(*text);
    return 0;
}

} // namespace norvel::cli
