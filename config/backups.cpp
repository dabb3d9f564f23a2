#include "config/backups.h"

#include "config/stamped_files.h"

#include <QByteArray>
#include <QDir>

namespace norvel {

namespace {

QString kindName(BackupKind kind) {
    switch (kind) {
    case BackupKind::BeforeWrite:
        return QStringLiteral("before-write");
    case BackupKind::Unsaved:
        return QStringLiteral("unsaved");
    default:
        return QStringLiteral("read");
    }
}

} // namespace

QString backupsFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("Backups"));
}

std::optional<QString> keepBackup(const RadioImage& image, BackupKind kind,
                                  const QString& programFolder) {
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), kImageSize);
    return keepStampedFile(backupsFolder(programFolder), kindName(kind), QStringLiteral("dat"),
                           bytes, kBackupsKept);
}

} // namespace norvel
