#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/port_targets.h"
#include "config/program_folder.h"
#include "link/port_lister.h"
#include "report/port_list_text.h"
#include "report/support_report.h"

#include <QTextStream>

namespace norvel::cli {

int runReport(const QStringList& args) {
    const OptionDescription outputOption{QStringLiteral("-o")};
    const OptionDescription fileOption{QStringLiteral("--file")};
    const OptionDescription settingsOption{QStringLiteral("--settings")};
    QString error;
    const auto line = parseCommandLine(args, {outputOption, fileOption, settingsOption}, &error);
    if (!line || !expectPositional(*line, {}, &error)) {
        return fail(error, kExitUsage);
    }
    const auto output = line->value(outputOption.name);
    if (!output) {
        return fail(QStringLiteral("missing -o FILE.zip"), kExitUsage);
    }
    SupportReportContent content{programFolder(),
                                 QStringLiteral(NORVEL_VERSION),
                                 portListText(portMapOf(*line), SystemPortLister()),
                                 {}};
    if (const auto file = line->value(fileOption.name)) {
        const auto bytes = readWholeFile(*file, &error);
        if (!bytes) {
            return fail(error);
        }
        content.currentProgramming = *bytes;
    }
    if (!writeSupportReport(*output, content, error)) {
        return fail(QStringLiteral("cannot write %1: %2").arg(*output, error));
    }
    QTextStream(stdout) << *output << '\n';
    return 0;
}

} // namespace norvel::cli
