#pragma once

#include <QHash>
#include <QString>
#include <memory>

namespace norvel::profile {

// The keys of one file by folded section and key name. The first section of a name and
// the first key of a name within it win, as writes change those same lines.
using ProfileIndex = QHash<QString, QHash<QString, QString>>;

// The index of a file, parsed again only when its size or modification time changed,
// so that start-up can read hundreds of keys without reparsing each time. A missing or
// unreadable file gives an empty index. Safe to call from any thread.
std::shared_ptr<const ProfileIndex> profileIndex(const QString& path);

// Drops the cached index after this program wrote the file.
void forgetProfileIndex(const QString& path);

} // namespace norvel::profile
