#pragma once

#include "cli/cli_settings.h"
#include "core/image_decoder.h"

#include <QString>
#include <optional>

namespace norvel::cli {

// The 1074-byte image at the start of a data file.
std::optional<RadioImage> readImage(const QString& path, QString* error);

// Decodes the way the program does right after start: empty table and grid, the
// configured default settings, and `model` selected.
DecodeResult decodeFromStart(const RadioImage& image, const LoadedSettings& settings, int model,
                             const GridTexts& texts);

// Why the decoding stopped early; empty when it did not.
QString decodeStopReason(const DecodeResult& result, const RadioImage& image);

// Tells on stderr that `what` was decoded only in part, adding `advice` when given.
void warnIfIncomplete(const DecodeResult& result, const RadioImage& image, const QString& what,
                      const QString& advice = {});

} // namespace norvel::cli
