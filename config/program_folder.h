#pragma once

#include <QString>

namespace norvel {

// The folder that holds "Setting", "Data" and "Help". $NORVEL_HOME when set; otherwise
// the executable's folder when it is writable; otherwise a per-user data folder whose
// "Setting" files are seeded from the shipped ones on first use.
QString programFolder();

// The per-user data folder, its "Setting" files seeded from the shipped ones.
QString perUserProgramFolder();

// Joins the program folder and a relative path written with backslashes
// ("\Setting\Config_Ravel.ini") using the platform's separators.
QString programPath(const QString& folder, const QString& relativePath);

} // namespace norvel
