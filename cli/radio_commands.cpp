#include "cli/check_report.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "cli/exit_codes.h"
#include "cli/radio_job.h"
#include "cli/write_runs.h"
#include "config/backups.h"
#include "link/system_serial_line.h"

#include <algorithm>

namespace norvel::cli {

namespace {

const OptionDescription kPortOption{QStringLiteral("--port")};
const OptionDescription kPortsOption{QStringLiteral("--port"), true, true};
const OptionDescription kOutputOption{QStringLiteral("-o")};
const OptionDescription kRawOption{QStringLiteral("--raw"), false};
const OptionDescription kVerifyOption{QStringLiteral("--verify"), false};
const OptionDescription kBackupOption{QStringLiteral("--backup"), false};
const OptionDescription kCheckModelOption{QStringLiteral("--check-model"), false};
const OptionDescription kCheckOption{QStringLiteral("--check"), false};
const OptionDescription kForceOption{QStringLiteral("--force"), false};
const OptionDescription kRepeatOption{QStringLiteral("--repeat"), false};
const OptionDescription kRepeatWaitOption{QStringLiteral("--repeat-wait"), false};

// Arguments, settings and ports of a radio command.
struct RadioCommand {
    CommandLine line;
    LoadedSettings settings;
    QList<PortTarget> ports;
};

std::optional<RadioCommand> prepare(const QStringList& args,
                                    const QList<OptionDescription>& options,
                                    const QStringList& positional, int& exitCode) {
    auto command = prepareFileCommand(args, options, positional, exitCode);
    if (!command) {
        return std::nullopt;
    }
    QString error;
    auto ports = portTargets(command->line, &error);
    if (!ports) {
        exitCode = fail(error, kExitUsage);
        return std::nullopt;
    }
    return RadioCommand{std::move(command->line), std::move(command->settings), std::move(*ports)};
}

// What the program would save after this read: the decoded programming, encoded again.
std::optional<RadioImage> reencoded(const RadioImage& read, const LoadedSettings& settings) {
    const DecodeResult decoded = decodeFromStart(read, settings, 0, GridTexts{});
    warnIfIncomplete(decoded, read, QStringLiteral("the radio's data"),
                     QStringLiteral("--raw saves it as read"));
    const EncodeResult encoded = SetConvert(decoded.programming, settings.catalogue);
    if (!encoded.image) {
        fail(QStringLiteral("the radio's data cannot be encoded again; --raw saves it as read"));
    }
    return encoded.image;
}

RadioImage behindBlankHeader(const RadioImage& read) {
    RadioImage image = InitMatrixCode();
    std::copy(read.begin() + kImageHeaderSize, read.end(), image.begin() + kImageHeaderSize);
    return image;
}

} // namespace

int runWrite(const QStringList& args) {
    int exitCode = 0;
    const auto command = prepare(args,
                                 {kPortsOption, kVerifyOption, kBackupOption, kCheckModelOption,
                                  kCheckOption, kForceOption, kRepeatOption, kRepeatWaitOption},
                                 {QStringLiteral("FILE.dat")}, exitCode);
    if (!command) {
        return exitCode;
    }
    QString error;
    const auto programming = programmingOfFile(
        command->line.positional().first(), command->settings, QStringLiteral("written"), &error);
    if (!programming) {
        return fail(error);
    }
    const CommandLine& line = command->line;
    if (line.flag(kCheckOption.name) &&
        !mayWriteAfterCheck(*programming, command->settings, line.flag(kForceOption.name))) {
        return kExitFindings;
    }
    WritePlan plan;
    plan.radio.programming = *programming;
    plan.radio.catalogue = command->settings.catalogue;
    plan.radio.programFolder = programFolder();
    plan.radio.backUpFirst = line.flag(kBackupOption.name);
    plan.radio.verify = line.flag(kVerifyOption.name);
    plan.radio.checkModel = line.flag(kCheckModelOption.name);
    plan.force = line.flag(kForceOption.name);
    if (line.flag(kRepeatWaitOption.name)) {
        // Probing a port that is not set would wait for ever.
        for (const PortTarget& port : command->ports) {
            if (port.device.isEmpty()) {
                return fail(QStringLiteral("%1 is not a port from 1 to 16").arg(port.label),
                            kExitUsage);
            }
        }
        return writeAsRadiosArrive(command->ports, plan);
    }
    if (line.flag(kRepeatOption.name)) {
        return writeRepeatedly(command->ports, plan);
    }
    return writeOnce(command->ports, plan);
}

int runRead(const QStringList& args) {
    int exitCode = 0;
    const auto command = prepare(args, {kPortOption, kOutputOption, kRawOption}, {}, exitCode);
    if (!command) {
        return exitCode;
    }
    const auto output = command->line.value(kOutputOption.name);
    if (!output) {
        return fail(QStringLiteral("missing -o FILE.dat"), kExitUsage);
    }
    SessionReporter reporter(QStringLiteral("Reading"));
    RadioPlan plan;
    plan.device = command->ports.first().device;
    plan.programming = startProgramming(command->settings);
    plan.catalogue = command->settings.catalogue;
    plan.programFolder = programFolder();
    SystemSerialLine serialLine;
    const RadioOutcome outcome = RadioProcedure(serialLine, reporter).read(plan);
    tellUnkeptFiles(outcome, plan.programFolder, reporter);
    if (outcome.end != RadioEnd::Done) {
        return outcome.failure ? exitCodeOf(*outcome.failure) : kExitFailure;
    }
    // What was read still goes to the output file.
    if (outcome.backupPath.isEmpty()) {
        reporter.report(
            QStringLiteral("cannot keep a backup in %1").arg(backupsFolder(plan.programFolder)));
    }
    const auto image = command->line.flag(kRawOption.name)
                           ? std::optional(behindBlankHeader(outcome.image))
                           : reencoded(outcome.image, command->settings);
    return image ? writeImageFile(*image, *output) : kExitFailure;
}

} // namespace norvel::cli
