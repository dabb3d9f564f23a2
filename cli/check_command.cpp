#include "cli/check_report.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "cli/exit_codes.h"

namespace norvel::cli {

int runCheck(const QStringList& args) {
    int exitCode = 0;
    const auto command = prepareFileCommand(args, {}, {QStringLiteral("FILE.dat")}, exitCode);
    if (!command) {
        return exitCode;
    }
    QString error;
    const auto programming = programmingOfFile(
        command->line.positional().first(), command->settings, QStringLiteral("checked"), &error);
    if (!programming) {
        return fail(error);
    }
    const std::vector<CheckFinding> findings = checkWithSets(*programming, command->settings);
    printFindings(findings);
    return hasErrors(findings) ? kExitFindings : 0;
}

} // namespace norvel::cli
