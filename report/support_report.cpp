#include "report/support_report.h"

#include "config/backups.h"
#include "config/program_folder.h"
#include "config/stamped_files.h"
#include "config/whole_file.h"
#include "link/trace_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QtGui/private/qzipwriter_p.h>

namespace norvel {
namespace {

const char* const kReadme =
    "Norvel support report\n"
    "\n"
    "system.txt         Norvel's version, the system and the Qt version\n"
    "ports.txt          the serial ports: number, device, whether present, USB adapter\n"
    "Setting/           both settings files as Norvel reads them (code page 936)\n"
    "Logs/              the traces of the last radio sessions, every byte with its time\n"
    "programming.dat    the programming the report was made with, when there was one\n"
    "Backups/           the newest radio read, as a data file\n"
    "\n"
    "A .dat file opens in Norvel (File > Open) and in norvel-cli (show, decode).\n"
    "Nothing from outside Norvel's folders is included.\n";

QString systemText(const SupportReportContent& content) {
    return QStringLiteral("Norvel %1\nSystem: %2 (%3, kernel %4 %5)\nQt: %6 (built with %7)\n")
        .arg(content.programVersion, QSysInfo::prettyProductName(),
             QSysInfo::currentCpuArchitecture(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
}

void addFileIfThere(QZipWriter& zip, const QString& nameInZip, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        zip.addFile(nameInZip, file.readAll());
}

void addSettings(QZipWriter& zip, const QString& folder) {
    for (const QString& relative : {gstrConfigFile, gstrQTDQTFile}) {
        const QString path = programPath(folder, relative);
        addFileIfThere(zip, QStringLiteral("Setting/") + QFileInfo(path).fileName(), path);
    }
}

void addTraces(QZipWriter& zip, const QString& folder) {
    const QStringList traces = stampedFiles(logsFolder(folder), QStringLiteral("log"));
    for (const QString& path : traces.mid(qMax(0, traces.size() - kTracesKept)))
        addFileIfThere(zip, QStringLiteral("Logs/") + QFileInfo(path).fileName(), path);
}

void addNewestReadBackup(QZipWriter& zip, const QString& folder) {
    const QStringList backups = stampedFiles(backupsFolder(folder), QStringLiteral("dat"));
    for (auto path = backups.crbegin(); path != backups.crend(); ++path) {
        const QString name = QFileInfo(*path).fileName();
        if (name.startsWith(QLatin1String("read-"))) {
            addFileIfThere(zip, QStringLiteral("Backups/") + name, *path);
            return;
        }
    }
}

QByteArray zipBytes(const SupportReportContent& content) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter zip(&buffer);
    zip.setCompressionPolicy(QZipWriter::AutoCompress);
    zip.addFile(QStringLiteral("README.txt"), QByteArray(kReadme));
    zip.addFile(QStringLiteral("system.txt"), systemText(content).toUtf8());
    zip.addFile(QStringLiteral("ports.txt"), content.portList.toUtf8());
    addSettings(zip, content.programFolder);
    addTraces(zip, content.programFolder);
    if (!content.currentProgramming.isEmpty())
        zip.addFile(QStringLiteral("programming.dat"), content.currentProgramming);
    addNewestReadBackup(zip, content.programFolder);
    zip.close();
    return buffer.data();
}

} // namespace

bool writeSupportReport(const QString& zipPath, const SupportReportContent& content,
                        QString& error) {
    return writeWholeFile(zipPath, zipBytes(content), error);
}

} // namespace norvel
