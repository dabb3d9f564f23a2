#include "config/channel_set_library.h"

#include "config/program_folder.h"
#include "core/channel_set_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace norvel {

namespace {

std::filesystem::path folderPath(const QString& folder, std::string_view name) {
    return QFileInfo(QDir(folder).filePath(QString::fromLatin1(name.data(), name.size())))
        .filesystemFilePath();
}

} // namespace

QString usersSetsFolder(const QString& programFolder) {
    return QDir(programFolder)
        .filePath(QString::fromLatin1(kUsersSetsFolder.data(), kUsersSetsFolder.size()));
}

ChannelSetLibrary loadChannelSetLibrary(const QString& programFolder) {
    const QString shipped = shippedFolder(QCoreApplication::applicationDirPath());
    return loadChannelSets(folderPath(shipped, kShippedSetsFolder),
                           folderPath(programFolder, kUsersSetsFolder));
}

} // namespace norvel
