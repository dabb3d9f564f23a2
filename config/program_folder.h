#pragma once

#include <QString>

namespace norvel {

// The folder that holds "Setting", "Data" and "Help". $NORVEL_HOME when set; otherwise
// programFolderFor() the running executable.
QString programFolder();

// The per-user data folder, its "Setting" files seeded from the shipped ones.
QString perUserProgramFolder();

// Where the program keeps its files, relative to the program folder.
inline const QString gstrConfigFile = QStringLiteral("\\Setting\\Config_Ravel.ini");
inline const QString gstrQTDQTFile = QStringLiteral("\\Setting\\QTDQT_Ravel.ini");
inline const QString gstrTempDataFile = QStringLiteral("\\Data\\TempData.dat");

// Joins the program folder and a relative path written with backslashes
// ("\Setting\Config_Ravel.ini") using the platform's separators.
QString programPath(const QString& folder, const QString& relativePath);

// The executable's folder when it holds "Setting" and is writable (a build folder or a
// portable copy); otherwise the per-user data folder, seeded from the shipped files: its
// "Setting" files are copied on first use and its "Help" links to the shipped help.
QString programFolderFor(const QString& executableFolder);

// Where the shipped "Setting" and "Help" are: beside the executable, or in
// "../share/norvel" for an installed copy ("bin/Norvel").
QString shippedFolder(const QString& executableFolder);

} // namespace norvel
