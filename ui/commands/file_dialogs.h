#pragma once

#include <QString>

namespace norvel {

// The filter of the open and save dialogs for data files.
inline const QString kDataFileFilter = QStringLiteral("Data File(*.Dat)");

// Where a file dialog opens: the current file's folder, or the data folder before there is
// a current file.
QString dialogStartFolder(const QString& currentFile, const QString& programFolder);

} // namespace norvel
