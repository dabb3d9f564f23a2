#pragma once

#include "config/profile_snapshot.h"

#include <QString>

namespace norvel {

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

  private:
    QString filePath_;
};

} // namespace norvel
