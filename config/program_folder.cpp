#include "config/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace norvel {

namespace {

const QString kSettingFolder = QStringLiteral("Setting");

// Copies the shipped settings files that the per-user folder does not have yet; files the
// user already has are never overwritten.
void seedSettings(const QString& shippedFolder, const QString& userFolder) {
    const QDir shipped(QDir(shippedFolder).filePath(kSettingFolder));
    const QDir user(QDir(userFolder).filePath(kSettingFolder));
    if (!shipped.exists() || !QDir().mkpath(user.path())) {
        return;
    }
    for (const QString& name : shipped.entryList(QDir::Files)) {
        if (!user.exists(name)) {
            QFile::copy(shipped.filePath(name), user.filePath(name));
        }
    }
}

QString perUserFolder(const QString& executableFolder) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    seedSettings(executableFolder, folder);
    return folder;
}

} // namespace

QString programFolder() {
    const QString home = qEnvironmentVariable("NORVEL_HOME");
    if (!home.isEmpty()) {
        return home;
    }
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(executableFolder).isWritable()) {
        return executableFolder;
    }
    return perUserFolder(executableFolder);
}

QString perUserProgramFolder() {
    return perUserFolder(QCoreApplication::applicationDirPath());
}

QString programPath(const QString& folder, const QString& relativePath) {
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    return QDir::toNativeSeparators(QDir::cleanPath(folder + u'/' + relative));
}

} // namespace norvel
