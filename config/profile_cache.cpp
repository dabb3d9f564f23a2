#include "config/profile_cache.h"

#include "config/profile_lines.h"

#include <QFile>
#include <QMutex>

namespace norvel::profile {

namespace {

struct CachedIndex {
    QByteArray bytes;
    std::shared_ptr<const ProfileIndex> index;
};

// A handful of files is all the program reads; the bound only stops a long test or fuzz
// run from keeping every file it ever touched.
constexpr qsizetype kMaxCachedFiles = 16;

QMutex cacheMutex;
QHash<QString, CachedIndex> cache;

std::shared_ptr<const ProfileIndex> buildIndex(const QByteArray& bytes) {
    auto index = std::make_shared<ProfileIndex>();
    QHash<QString, QString>* keys = nullptr;
    scanLines(bytes, [&](const ProfileLine& line) {
        if (line.kind == LineKind::Section) {
            keys = index->contains(line.name) ? nullptr : &(*index)[line.name];
        } else if (line.kind == LineKind::Key && keys && !keys->contains(line.name)) {
            keys->insert(line.name, line.value);
        }
        return true;
    });
    return index;
}

} // namespace

std::shared_ptr<const ProfileIndex> profileIndex(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        static const auto empty = std::make_shared<const ProfileIndex>();
        return empty;
    }
    const QByteArray bytes = file.readAll();
    const QMutexLocker lock(&cacheMutex);
    const auto cached = cache.constFind(path);
    if (cached != cache.constEnd() && cached->bytes == bytes) {
        return cached->index;
    }
    if (cache.size() >= kMaxCachedFiles) {
        cache.clear();
    }
    const CachedIndex entry{bytes, buildIndex(bytes)};
    cache.insert(path, entry);
    return entry.index;
}

} // namespace norvel::profile
