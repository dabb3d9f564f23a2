#pragma once

#include <QHash>
#include <QString>
#include <memory>

namespace norvel::profile {

// The keys of one file by folded section and key name. The first section of a name and
// the first key of a name within it win, as writes change those same lines.
using ProfileIndex = QHash<QString, QHash<QString, QString>>;

// The index of a file as it is now. The file is read every time, but parsed again only
// when its bytes changed, so start-up reads hundreds of keys quickly and never sees a
// stale value. A missing or unreadable file gives an empty index. Safe from any thread.
std::shared_ptr<const ProfileIndex> profileIndex(const QString& path);

} // namespace norvel::profile
