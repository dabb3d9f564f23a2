#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace norvel {

// The keys of one section of a profile snapshot, for reading many of them.
class ProfileSection {
  public:
    // As PrivateProfile::read, within this section.
    QString read(const QString& key, const QString& defaultValue, int width) const;

  private:
    friend class ProfileSnapshot;
    QHash<QString, QString> keys_; // by folded key name
};

// The keys of a private-profile file as they stood at one moment, parsed once, so that a
// load of many keys reads and parses the file once instead of once per key. Reads follow
// the rules of PrivateProfile::read.
class ProfileSnapshot {
  public:
    ProfileSnapshot() = default; // a missing file: every read gives its default
    explicit ProfileSnapshot(const QByteArray& fileBytes);

    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int width) const;
    // A missing section reads like an empty one.
    ProfileSection section(const QString& name) const;

  private:
    // By folded section name. The first section of a name and the first key of a name
    // within it win, as writes change those same lines.
    QHash<QString, ProfileSection> sections_;
};

} // namespace norvel
