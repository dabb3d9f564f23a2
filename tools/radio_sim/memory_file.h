#pragma once

#include "tools/radio_sim/virtual_radio.h"

#include <QString>
#include <optional>

namespace norvel::sim {

// A radio memory kept in a file: a data file (a 1074-byte image whose bytes 50 to 1073
// are the memory) or a raw 1024-byte dump. Saving picks the data file form for a name
// ending in ".dat".
std::optional<RadioMemory> loadMemory(const QString& path, QString& error);
bool saveMemory(const QString& path, const RadioMemory& memory, QString& error);

} // namespace norvel::sim
