#include "config/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace norvel {

namespace {

const QString kSettingFolder = QStringLiteral("Setting");
const QString kHelpFolder = QStringLiteral("Help");

// Copies the shipped settings files that the per-user folder does not have yet; files the
// user already has are never overwritten.
void seedSettings(const QDir& shipped, const QDir& user) {
    const QDir shippedSettings(shipped.filePath(kSettingFolder));
    const QDir userSettings(user.filePath(kSettingFolder));
    if (!shippedSettings.exists() || !QDir().mkpath(userSettings.path())) {
        return;
    }
    for (const QString& name : shippedSettings.entryList(QDir::Files)) {
        if (!userSettings.exists(name)) {
            // One that cannot be copied reads as missing: the built-in defaults apply, and
            // the saves that then fail are told.
            (void)QFile::copy(shippedSettings.filePath(name), userSettings.filePath(name));
        }
    }
}

// The help belongs to the installed version, so the per-user folder links to it instead of
// keeping a copy that an update would leave behind. A real folder the user made stays.
void linkShippedHelp(const QDir& shipped, const QDir& user) {
    const QString target = shipped.absoluteFilePath(kHelpFolder);
    const QString link = user.filePath(kHelpFolder);
    const QFileInfo current(link);
    if (current.isSymLink() ? current.symLinkTarget() == target : current.exists()) {
        return;
    }
    // Without the link, F1 names the help file it cannot open.
    (void)QFile::remove(link);
    (void)QFile::link(target, link);
}

QString perUserFolder(const QString& executableFolder) {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("norvel"));
    // A folder that cannot be made shows in the saves and backups that fail there.
    (void)QDir().mkpath(folder);
    const QDir shipped(shippedFolder(executableFolder));
    seedSettings(shipped, QDir(folder));
    linkShippedHelp(shipped, QDir(folder));
    return folder;
}

} // namespace

QString programFolder() {
    const QString home = qEnvironmentVariable("NORVEL_HOME");
    if (!home.isEmpty()) {
        return home;
    }
    return programFolderFor(QCoreApplication::applicationDirPath());
}

QString perUserProgramFolder() {
    return perUserFolder(QCoreApplication::applicationDirPath());
}

QString programPath(const QString& folder, const QString& relativePath) {
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    return QDir::toNativeSeparators(QDir::cleanPath(folder + u'/' + relative));
}

QString programFolderFor(const QString& executableFolder) {
    const QDir folder(executableFolder);
    if (folder.exists(kSettingFolder) && QFileInfo(executableFolder).isWritable()) {
        return executableFolder;
    }
    return perUserFolder(executableFolder);
}

QString shippedFolder(const QString& executableFolder) {
    const QDir folder(executableFolder);
    if (folder.exists(kSettingFolder)) {
        return executableFolder;
    }
    return QDir::cleanPath(folder.filePath(QStringLiteral("../share/norvel")));
}

} // namespace norvel
