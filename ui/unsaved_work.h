#pragma once

#include "core/radio_image.h"

#include <QString>
#include <optional>

namespace norvel {

class frmMain;

// Remembers the programming as it was last saved, opened, read or cleared, so that leaving
// can keep a backup of work that would otherwise be lost. Nothing of it shows in the window.
class UnsavedWork {
  public:
    explicit UnsavedWork(const frmMain& window) : window_(window) {}

    // The programming in the window now is safe: in a file, in the radio, or nothing.
    void markKept();
    // Keeps the programming as an "unsaved" backup when it differs from the one last kept;
    // false when such a backup could not be written.
    [[nodiscard]] bool keepBackupIfChanged(const QString& programFolder) const;

  private:
    std::optional<RadioImage> currentImage() const;

    const frmMain& window_;
    std::optional<RadioImage> kept_;
};

} // namespace norvel
