#pragma once

#include <QString>

namespace norvel {

class ProgrammingDocument;
struct WindowSettings;

// Keeps a backup of work that leaving would otherwise lose. Nothing of it shows in the
// window.
class UnsavedWork {
  public:
    UnsavedWork(ProgrammingDocument& document, const WindowSettings& settings)
        : document_(document), settings_(settings) {}

    // The programming in the window now is safe: in a file, in the radio, or nothing.
    void markKept();
    // Keeps the programming as an "unsaved" backup when it changed since it was last kept;
    // false when such a backup could not be written.
    [[nodiscard]] bool keepBackupIfChanged(const QString& programFolder) const;

  private:
    ProgrammingDocument& document_;
    const WindowSettings& settings_;
};

} // namespace norvel
