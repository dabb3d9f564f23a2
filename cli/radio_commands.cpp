#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "cli/radio_link.h"
#include "cli/write_runs.h"
#include "config/catalogue_loader.h"
#include "core/data_file.h"
#include "link/port_map.h"
#include "link/trace_file.h"

#include <QFileInfo>
#include <algorithm>

namespace norvel::cli {

namespace {

const OptionSpec kPortOption{QStringLiteral("--port")};
const OptionSpec kPortsOption{QStringLiteral("--port"), true, true};
const OptionSpec kOutputOption{QStringLiteral("-o")};
const OptionSpec kRawOption{QStringLiteral("--raw"), false};
const OptionSpec kVerifyOption{QStringLiteral("--verify"), false};
const OptionSpec kBackupOption{QStringLiteral("--backup"), false};
const OptionSpec kRepeatOption{QStringLiteral("--repeat"), false};
const OptionSpec kRepeatWaitOption{QStringLiteral("--repeat-wait"), false};

// Arguments, settings and ports of a radio command.
struct RadioCommand {
    CommandLine line;
    LoadedSettings settings;
    QList<PortTarget> ports;
};

PortTarget portTarget(const QString& argument, const PortMap& map) {
    const QString device = resolvePortArgument(argument, map);
    if (device == argument) {
        return {argument, device};
    }
    return {QStringLiteral("port %1 (%2)").arg(argument, device), device};
}

// The ports given, each device once; the error names a device given twice.
std::optional<QList<PortTarget>> portTargets(const CommandLine& line, QString* error) {
    const QStringList arguments = line.values(kPortOption.name);
    if (arguments.isEmpty()) {
        *error = QStringLiteral("missing --port PORT");
        return std::nullopt;
    }
    const PortMap map(SettingsFiles(settingsFolder(line)).config);
    QList<PortTarget> ports;
    for (const QString& argument : arguments) {
        const PortTarget port = portTarget(argument, map);
        const bool twice = std::any_of(ports.begin(), ports.end(), [&](const PortTarget& other) {
            return !port.device.isEmpty() && other.device == port.device;
        });
        if (twice) {
            *error = QStringLiteral("%1 given twice").arg(port.label);
            return std::nullopt;
        }
        ports += port;
    }
    return ports;
}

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
    const auto command = prepare(
        args, {kPortsOption, kVerifyOption, kBackupOption, kRepeatOption, kRepeatWaitOption},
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
    const WritePlan plan{*programming, command->settings.catalogue,
                         command->line.flag(kBackupOption.name),
                         command->line.flag(kVerifyOption.name), programFolder()};
    if (command->line.flag(kRepeatWaitOption.name)) {
        // Probing a port that is not set would wait for ever.
        for (const PortTarget& port : command->ports) {
            if (port.device.isEmpty()) {
                return fail(QStringLiteral("%1 is not a port from 1 to 16").arg(port.label),
                            kExitUsage);
            }
        }
        return writeAsRadiosArrive(command->ports, plan);
    }
    if (command->line.flag(kRepeatOption.name)) {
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
    link.keepTrace(QStringLiteral("read"), sessionOutcomeText(outcome));
    if (outcome != SessionOutcome::Success) {
        return kExitFailure;
    }
    // Told when it fails; what was read still goes to the output file.
    (void)keepBackupOrTell(link.image(), BackupKind::Read, folder, reporter);
    const auto image = command->line.flag(kRawOption.name)
                           ? std::optional(behindBlankHeader(link.image()))
                           : reencoded(link.image(), command->settings);
    if (!image) {
        return kExitFailure;
    }
    if (writeDataFile(QFileInfo(*output).filesystemFilePath(), *image) != DataFileError::None) {
        return fail(QStringLiteral("cannot write %1").arg(*output));
    }
    return 0;
}

} // namespace norvel::cli
