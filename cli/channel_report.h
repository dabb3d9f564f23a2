#pragma once

#include "core/catalogue.h"
#include "core/image_decoder.h"

#include <QString>

namespace norvel::cli {

// The grid texts in `language` (1 Chinese, 2 English).
GridTexts gridTexts(int language);

// A decoded programming as the main window shows it: model and band, the six settings
// with their item texts, and the visible columns of the channel grid.
QString channelReport(const DecodeResult& decoded, const Catalogue& catalogue, int language);

} // namespace norvel::cli
