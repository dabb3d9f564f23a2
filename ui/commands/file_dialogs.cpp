#include "ui/commands/file_dialogs.h"

#include "config/program_folder.h"

#include <QFileInfo>

namespace norvel {

QString dialogStartFolder(const QString& currentFile, const QString& programFolder) {
    if (!currentFile.trimmed().isEmpty())
        return QFileInfo(currentFile).absolutePath();
    return programPath(programFolder, QStringLiteral("\\Data"));
}

} // namespace norvel
