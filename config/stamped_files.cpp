#include "config/stamped_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <mutex>
#include <utility>

namespace norvel {

namespace {

constexpr int kNameAttempts = 1000;

// Sessions side by side keep files from several threads at once.
std::mutex stampMutex;
qint64 lastStampMs = 0;

qint64 nextStampMs() {
    const std::lock_guard lock(stampMutex);
    lastStampMs = std::max(QDateTime::currentMSecsSinceEpoch(), lastStampMs + 1);
    return lastStampMs;
}

QString stampText(qint64 msecsSinceEpoch) {
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC)
        .toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

QRegularExpression stampedName(const QString& extension) {
    return QRegularExpression(QStringLiteral("^[a-z]+(?:-[a-z]+)*-(\\d{8}-\\d{6}-\\d{3})\\.%1$")
                                  .arg(QRegularExpression::escape(extension)));
}

// A new file of its own: NewOnly refuses a name that is taken, even by another program.
std::optional<QString> writeNewFile(const QDir& dir, const QString& kind, const QString& extension,
                                    const QByteArray& content) {
    qint64 stamp = nextStampMs();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt, ++stamp) {
        const QString path =
            dir.filePath(QStringLiteral("%1-%2.%3").arg(kind, stampText(stamp), extension));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) {
                continue;
            }
            return std::nullopt;
        }
        const bool written = file.write(content) == content.size() && file.flush();
        file.close();
        if (!written) {
            // The failure is what counts; a part left behind is at worst one more old file.
            (void)QFile::remove(path);
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}

void pruneStampedFiles(const QString& folder, const QString& extension, int keepNewest) {
    const QStringList files = stampedFiles(folder, extension);
    // A file that cannot be removed now is tried again at the next keep.
    for (qsizetype i = 0; i + keepNewest < files.size(); ++i) {
        (void)QFile::remove(files[i]);
    }
}

} // namespace

std::optional<QString> keepStampedFile(const QString& folder, const QString& kind,
                                       const QString& extension, const QByteArray& content,
                                       int keepNewest) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        return std::nullopt;
    }
    const auto path = writeNewFile(dir, kind, extension, content);
    if (path) {
        pruneStampedFiles(folder, extension, keepNewest);
    }
    return path;
}

QStringList stampedFiles(const QString& folder, const QString& extension) {
    const QDir dir(folder);
    const QRegularExpression pattern = stampedName(extension);
    std::vector<std::pair<QString, QString>> byStamp; // stamp, name
    for (const QString& name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch()) {
            byStamp.emplace_back(match.captured(1), name);
        }
    }
    std::sort(byStamp.begin(), byStamp.end());
    QStringList paths;
    for (const auto& [stamp, name] : byStamp) {
        paths += dir.filePath(name);
    }
    return paths;
}

} // namespace norvel
