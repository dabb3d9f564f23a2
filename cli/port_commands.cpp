#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/port_targets.h"
#include "config/qt_text.h"
#include "link/link_failure_text.h"
#include "link/port_lister.h"
#include "link/radio_probe.h"
#include "link/system_serial_line.h"
#include "link/usb_adapter.h"
#include "report/port_list_text.h"
#include "report/text_columns.h"

#include <QTextStream>
#include <algorithm>
#include <iterator>

namespace norvel::cli {

namespace {

const OptionDescription kPortOption{QStringLiteral("--port")};
const OptionDescription kSettingsOption{QStringLiteral("--settings")};

std::optional<CommandLine>
parsePortCommand(const QStringList& args, const QList<OptionDescription>& options, int& exitCode) {
    QString error;
    auto line = parseCommandLine(args, options, &error);
    if (!line || !expectPositional(*line, {}, &error)) {
        exitCode = fail(error, kExitUsage);
        return std::nullopt;
    }
    return line;
}

} // namespace

int runTest(const QStringList& args) {
    int exitCode = 0;
    const auto line = parsePortCommand(args, {kPortOption, kSettingsOption}, exitCode);
    if (!line) {
        return exitCode;
    }
    QString error;
    const auto ports = portTargets(*line, &error);
    if (!ports) {
        return fail(error, kExitUsage);
    }
    const PortTarget& port = ports->first();
    SystemSerialLine serialLine;
    const ProbeResult probe = probeRadio(serialLine, port.device);
    if (probe.failure) {
        return fail(linkFailureText(*probe.failure, kEnglish), exitCodeOf(*probe.failure));
    }
    QTextStream(stdout) << qtText(TextId::gstrMsgRadioAnswered, kEnglish)
                               .arg(port.label, QString::number(probe.milliseconds))
                        << '\n';
    return 0;
}

int runPorts(const QStringList& args) {
    int exitCode = 0;
    const auto line = parsePortCommand(args, {kSettingsOption}, exitCode);
    if (!line) {
        return exitCode;
    }
    QTextStream(stdout) << portListText(portMapOf(*line), SystemPortLister());
    return 0;
}

} // namespace norvel::cli
