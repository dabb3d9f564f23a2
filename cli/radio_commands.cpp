#include "cli/check_report.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "cli/exit_codes.h"
#include "cli/radio_link.h"
#include "cli/write_runs.h"
#include "link/trace_file.h"

#include <algorithm>

namespace norvel::cli {

namespace {

const OptionSpec kPortOption{QStringLiteral("--port")};
const OptionSpec kPortsOption{QStringLiteral("--port"), true, true};
const OptionSpec kOutputOption{QStringLiteral("-o")};
const OptionSpec kRawOption{QStringLiteral("--raw"), false};
const OptionSpec kVerifyOption{QStringLiteral("--verify"), false};
const OptionSpec kBackupOption{QStringLiteral("--backup"), false};
const OptionSpec kCheckModelOption{QStringLiteral("--check-model"), false};
const OptionSpec kCheckOption{QStringLiteral("--check"), false};
const OptionSpec kForceOption{QStringLiteral("--force"), false};
const OptionSpec kRepeatOption{QStringLiteral("--repeat"), false};
const OptionSpec kRepeatWaitOption{QStringLiteral("--repeat-wait"), false};

// Arguments, settings and ports of a radio command.
struct RadioCommand {
    CommandLine line;
    LoadedSettings settings;
    QList<PortTarget> ports;
};

std::optional<RadioCommand> prepare(const QStringList& args, const QList<OptionSpec>& options,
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
    const WritePlan plan{*programming,
                         command->settings.catalogue,
                         line.flag(kBackupOption.name),
                         line.flag(kVerifyOption.name),
                         line.flag(kCheckModelOption.name),
                         line.flag(kForceOption.name),
                         programFolder()};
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
    const QString folder = programFolder();
    RadioLink link(reporter, folder);
    const SessionOutcome outcome =
        link.read(command->ports.first().device, startProgramming(command->settings),
                  command->settings.catalogue);
    link.keepTrace(QStringLiteral("read"), outcome);
    if (outcome != SessionOutcome::Success) {
        return link.failure() ? exitCodeOf(*link.failure()) : kExitFailure;
    }
    // Told when it fails; what was read still goes to the output file.
    (void)keepBackupOrTell(link.image(), BackupKind::Read, folder, reporter);
    const auto image = command->line.flag(kRawOption.name)
                           ? std::optional(behindBlankHeader(link.image()))
                           : reencoded(link.image(), command->settings);
    return image ? writeImageFile(*image, *output) : kExitFailure;
}

} // namespace norvel::cli
