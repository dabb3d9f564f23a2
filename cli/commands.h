#pragma once

#include <QStringList>

namespace norvel::cli {

// Each command gets its own arguments (without the command name) and returns the exit code.
int runEncode(const QStringList& args);
int runDecode(const QStringList& args);
int runShow(const QStringList& args);
int runRead(const QStringList& args);
int runWrite(const QStringList& args);
int runExport(const QStringList& args);
int runImport(const QStringList& args);
int runTrace(const QStringList& args);
int runTest(const QStringList& args);
int runPorts(const QStringList& args);
int runReport(const QStringList& args);
int runSets(const QStringList& args);
int runInsertSet(const QStringList& args);
int runCheck(const QStringList& args);

} // namespace norvel::cli
