#pragma once

#include "cli/cli_settings.h"
#include "core/image_decoder.h"

#include <QString>
#include <optional>

namespace norvel::cli {

// The 1074-byte image at the start of a data file.
std::optional<RadioImage> readImage(const QString& path, QString* error);

// The state the program starts in: empty table, the configured default settings, `model`.
Programming startProgramming(const LoadedSettings& settings, int model = 0);

// Decodes the way the program does right after start: empty table and grid, the
// configured default settings, and `model` selected.
DecodeResult decodeFromStart(const RadioImage& image, const LoadedSettings& settings, int model,
                             const GridTexts& texts);

// The data file at `path` decoded as decodeFromStart does, warning when it decodes only in
// part; nullopt with `error` set when it cannot be read.
std::optional<DecodeResult> decodeDataFile(const QString& path, const LoadedSettings& settings,
                                           int model, const GridTexts& texts, QString* error);

// The programming of a data file as the program would hold it after opening it; nullopt
// with `error` set when the file cannot be read or decodes only in part, since using it would
// lose channels. `refusal` completes "so it is not ...", e.g. "written".
std::optional<Programming> programmingOfFile(const QString& path, const LoadedSettings& settings,
                                             const QString& refusal, QString* error);

// Why the decoding stopped early; empty when it did not.
QString decodeStopReason(const DecodeResult& result, const RadioImage& image);

// Tells on stderr that `what` was decoded only in part, adding `advice` when given.
void warnIfIncomplete(const DecodeResult& result, const RadioImage& image, const QString& what,
                      const QString& advice = {});

} // namespace norvel::cli
