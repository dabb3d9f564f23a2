#pragma once

#include "core/catalogue.h"
#include "core/radio_image.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace norvel {

// The channel table of norvel-cli's encode and decode, also exported by the window:
// {"Model": m, "MoniKey": p, "TimeOut": p, "Sql": p, "BatSave": p, "ToneHint": p,
//  "WideNarrow": p, "Channels": [[8 numbers] x 16]}; -1 means none or not set.
QJsonObject programmingToJson(const Programming& programming);

// Accepts only what the editor could have produced: positions within their lists,
// frequencies the encoder stores as given, reserved fields -1. The "Complete" and "Grid"
// members of decode's output are allowed and ignored, so its output encodes again.
std::optional<Programming> programmingFromJson(const QByteArray& json, const Catalogue& catalogue,
                                               QString* error);

} // namespace norvel
