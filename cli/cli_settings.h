#pragma once

#include "core/catalogue.h"
#include "core/function_settings.h"
#include "core/model_band.h"

#include <QString>
#include <optional>

namespace norvel::cli {

// What the codecs need from a settings folder.
struct LoadedSettings {
    Catalogue catalogue;
    FunctionSettings defaults;
    Pmr446Plan pmr446Plan = Pmr446Plan::Channels8; // the window's option, from the same file
};

// Missing files inside the folder fall back to the built-in defaults, as in the program;
// a folder that does not exist is reported, as it is most likely a mistyped path.
std::optional<LoadedSettings> loadSettings(const QString& folder, QString* error);

} // namespace norvel::cli
