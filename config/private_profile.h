#pragma once

#include "config/profile_snapshot.h"

#include <QString>
#include <vector>

namespace norvel {

// One key to set in a profile file.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// A private-profile (INI) file in code page 936, read and written the way the
// configuration files need it: names match without regard to case, every read has a
// width and a default, and a write changes one line and leaves every other one alone.
class PrivateProfile {
  public:
    explicit PrivateProfile(QString filePath);

    const QString& filePath() const { return filePath_; }

    // The value cut to `width` characters; `defaultValue` (cut the same way) when the
    // file, section or key is missing. A key present with an empty value reads "".
    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int width) const;

    // The file as it is now, for reading many keys: later writes do not change it.
    ProfileSnapshot snapshot() const;

    // Sets the key, adding the key, the section or the file when missing. A section, key
    // or value holding a line break is refused. Returns false when nothing was written.
    [[nodiscard]] bool write(const QString& section, const QString& key,
                             const QString& value) const;
    // Sets the keys in order with one read of the file as it is now and one write. A key
    // that is refused is left out and the others are still set; false when any key was
    // refused or the file could not be read or written.
    [[nodiscard]] bool write(const std::vector<ProfileEntry>& entries) const;

  private:
    QString filePath_;
};

} // namespace norvel
