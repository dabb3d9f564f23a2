#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStringList>

namespace norvel::testing {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built norvel-cli and waits for it. Its lines end in "\n" here whatever the
// system's line ending.
inline CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(NORVEL_CLI_PATH), args, QIODevice::ReadWrite | QIODevice::Text);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QString shippedSettings() {
    return QDir(QStringLiteral(NORVEL_SOURCE_DATA_DIR)).filePath(QStringLiteral("Setting"));
}

} // namespace norvel::testing
