#pragma once

#include "config/program_folder.h"
#include "core/radio_image.h"

#include <QString>
#include <optional>

namespace norvel {

enum class BackupKind {
    Read,        // "read-<time>.dat": what a successful read brought in
    BeforeWrite, // "before-write-<time>.dat": a radio's content just before it is written
    Unsaved,     // "unsaved-<time>.dat": a programming left unsaved at exit
};

inline constexpr int kBackupsKept = 200;

// "Backups" beside "Data" in the program folder.
QString backupsFolder(const QString& programFolder);

// Keeps `image` as a timestamped data file in the backups folder and removes the oldest
// beyond the newest 200. Never throws; returns the path written, or nothing on failure.
[[nodiscard]] std::optional<QString>
keepBackup(const RadioImage& image, BackupKind kind,
           const QString& programFolder = norvel::programFolder());

} // namespace norvel
