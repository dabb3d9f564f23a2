#pragma once

#include <QByteArray>
#include <QString>

namespace norvel {

// What a support report holds besides the files it gathers from the program folder.
struct SupportReportContent {
    QString programFolder;
    QString programVersion;
    QString portList;              // the ports as `norvel-cli ports` lists them
    QByteArray currentProgramming; // the programming as a data file; empty: none
};

// Writes one ZIP for a support request: the versions and system, both settings files, the
// last session traces, the port list, the current programming, the newest read backup and a
// README.txt that says what each file is. Nothing from outside the program folder goes in.
// On failure `error` gets the system's reason and nothing is left at `zipPath`.
bool writeSupportReport(const QString& zipPath, const SupportReportContent& content,
                        QString& error);

} // namespace norvel
