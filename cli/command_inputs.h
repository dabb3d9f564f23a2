#pragma once

#include "cli/cli_options.h"
#include "cli/cli_settings.h"
#include "core/radio_image.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace norvel::cli {

// The arguments and settings a file command needs.
struct PreparedCommand {
    CommandLine line;
    LoadedSettings settings;
};

// Parses `args` with `options` and --settings, checks the positional arguments and loads the
// settings; on failure the message is printed and `exitCode` set.
std::optional<PreparedCommand> prepareFileCommand(const QStringList& args,
                                                  QList<OptionDescription> options,
                                                  const QStringList& positional, int& exitCode);

std::optional<QByteArray> readWholeFile(const QString& path, QString* error);

// "--model N", 0 when not given; nullopt for a position the catalogue does not hold.
std::optional<int> modelOf(const CommandLine& line, const Catalogue& catalogue);

// Why a programming cannot be encoded, naming the model at fault.
QString encodeErrorText(EncodeError error, const Programming& programming,
                        const Catalogue& catalogue);

// Writes `image` as the data file `path`; returns the exit code, a failure told.
int writeImageFile(const RadioImage& image, const QString& path);

// Encodes `programming` and writes it as the data file `path`; returns the exit code, a
// failure told.
int writeEncodedFile(const Programming& programming, const Catalogue& catalogue,
                     const QString& path);

} // namespace norvel::cli
