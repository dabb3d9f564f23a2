#include "config/profile_cache.h"

#include "config/profile_lines.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace norvel::profile {

namespace {

struct CachedIndex {
    qint64 size = -1;
    QDateTime modified;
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
    for (const ProfileLine& line : scanLines(bytes)) {
        if (line.kind == LineKind::Section) {
            keys = index->contains(line.name) ? nullptr : &(*index)[line.name];
        } else if (line.kind == LineKind::Key && keys && !keys->contains(line.name)) {
            keys->insert(line.name, line.value);
        }
    }
    return index;
}

std::shared_ptr<const ProfileIndex> emptyIndex() {
    static const auto empty = std::make_shared<const ProfileIndex>();
    return empty;
}

} // namespace

std::shared_ptr<const ProfileIndex> profileIndex(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return emptyIndex();
    }
    const QMutexLocker lock(&cacheMutex);
    const auto cached = cache.constFind(path);
    if (cached != cache.constEnd() && cached->size == info.size() &&
        cached->modified == info.lastModified()) {
        return cached->index;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return emptyIndex();
    }
    if (cache.size() >= kMaxCachedFiles) {
        cache.clear();
    }
    CachedIndex entry{info.size(), info.lastModified(), buildIndex(file.readAll())};
    cache.insert(path, entry);
    return entry.index;
}

void forgetProfileIndex(const QString& path) {
    const QMutexLocker lock(&cacheMutex);
    cache.remove(path);
}

} // namespace norvel::profile
