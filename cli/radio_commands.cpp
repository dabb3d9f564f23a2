#include "cli/cli_options.h"
#include "cli/cli_settings.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "cli/session_reporter.h"
#include "config/catalogue_loader.h"
#include "core/data_file.h"
#include "link/port_map.h"
#include "link/qt_serial_line.h"
#include "link/radio_session.h"

#include <QFileInfo>
#include <algorithm>

namespace norvel::cli {

namespace {

const OptionSpec kPortOption{QStringLiteral("--port")};
const OptionSpec kSettingsOption{QStringLiteral("--settings")};
const OptionSpec kOutputOption{QStringLiteral("-o")};
const OptionSpec kRawOption{QStringLiteral("--raw"), false};

// Arguments, settings and device of a radio command.
struct RadioCommand {
    CommandLine line;
    LoadedSettings settings;
    QString device; // empty: the port number is outside 1 to 16
};

std::optional<RadioCommand> prepare(const QStringList& args, QList<OptionSpec> options,
                                    const QStringList& positional, int& exitCode) {
    QString error;
    options << kPortOption << kSettingsOption;
    auto line = parseCommandLine(args, options, &error);
    if (!line || !expectPositional(*line, positional, &error)) {
        exitCode = fail(error, kExitUsage);
        return std::nullopt;
    }
    const auto port = line->value(kPortOption.name);
    if (!port) {
        exitCode = fail(QStringLiteral("missing --port PORT"), kExitUsage);
        return std::nullopt;
    }
    const QString folder = settingsFolder(*line);
    auto settings = loadSettings(folder, &error);
    if (!settings) {
        exitCode = fail(error);
        return std::nullopt;
    }
    const QString device = resolvePortArgument(*port, PortMap(SettingsFiles(folder).config));
    return RadioCommand{std::move(*line), std::move(*settings), device};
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
    const auto command = prepare(args, {}, {QStringLiteral("FILE.dat")}, exitCode);
    if (!command) {
        return exitCode;
    }
    QString error;
    const auto programming = programmingOfFile(
        command->line.positional().first(), command->settings, QStringLiteral("written"), &error);
    if (!programming) {
        return fail(error);
    }
    QtSerialLine line;
    SessionReporter reporter(QStringLiteral("Writing"));
    RadioSession session(line, reporter);
    const SessionOutcome outcome =
        session.WriteFre(command->device, *programming, command->settings.catalogue);
    return outcome == SessionOutcome::Success ? 0 : kExitFailure;
}

int runRead(const QStringList& args) {
    int exitCode = 0;
    const auto command = prepare(args, {kOutputOption, kRawOption}, {}, exitCode);
    if (!command) {
        return exitCode;
    }
    const auto output = command->line.value(kOutputOption.name);
    if (!output) {
        return fail(QStringLiteral("missing -o FILE.dat"), kExitUsage);
    }
    QtSerialLine line;
    SessionReporter reporter(QStringLiteral("Reading"));
    RadioSession session(line, reporter);
    const SessionOutcome outcome = session.ReadFre(
        command->device, startProgramming(command->settings), command->settings.catalogue);
    if (outcome != SessionOutcome::Success) {
        return kExitFailure;
    }
    const auto image = command->line.flag(kRawOption.name)
                           ? std::optional(behindBlankHeader(session.image()))
                           : reencoded(session.image(), command->settings);
    if (!image) {
        return kExitFailure;
    }
    if (writeDataFile(QFileInfo(*output).filesystemFilePath(), *image) != DataFileError::None) {
        return fail(QStringLiteral("cannot write %1").arg(*output));
    }
    return 0;
}

} // namespace norvel::cli
