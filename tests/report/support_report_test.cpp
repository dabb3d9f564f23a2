/*
 * Checks the zip that writeSupportReport builds from a program folder. The fixture fills a
 * temporary folder with two settings files, an unrelated data file, 23 read traces, two Read
 * backups and one BeforeWrite backup. The report is read back with Qt's private QZipReader, and
 * the tests check that only the newest kTracesKept traces and the newest Read backup are kept,
 * together with the settings and three generated text files. Further tests check an empty folder
 * and a destination that cannot be written.
 */
#include "config/backups.h"
#include "config/stamped_files.h"
#include "link/trace_file.h"
#include "report/support_report.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtGui/private/qzipreader_p.h>
#include <gtest/gtest.h>

using namespace norvel;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    // Creates missing parent folders so paths such as Setting/... can be written directly.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder with settings, more traces than a report takes, and backups of every kind.
class SupportReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        writeFile(home.filePath("Setting/Config_Ravel.ini"), "[Setting]\r\nCOM=3\r\n");
        writeFile(home.filePath("Setting/QTDQT_Ravel.ini"), "[QTDQT]\r\n");
        writeFile(home.filePath("Data/unrelated.dat"), "not in the report");
        // Trace contents are the numbers 0 to 22, so the newest trace can be told apart by its
        // content.
        for (int i = 0; i < 23; ++i)
            ASSERT_TRUE(keepStampedFile(logsFolder(home.path()), "read", "log",
                                        QByteArray::number(i), 100));
        ASSERT_TRUE(keepBackup(RadioImage{}, BackupKind::Read, home.path()));
        // The second Read backup is the newest, and its file name is what the report must contain.
        newestRead = QFileInfo(*keepBackup(RadioImage{}, BackupKind::Read, home.path())).fileName();
        ASSERT_TRUE(keepBackup(RadioImage{}, BackupKind::BeforeWrite, home.path()));
    }

    SupportReportContent content() const {
        // The fields are the folder, the version shown in system.txt, the ports.txt text and a
        // 1074-byte programming written as programming.dat.
        return {home.path(), "1.0", "COM1 /dev/ttyUSB0 present", QByteArray(1074, '\x5a')};
    }

    QTemporaryDir home;
    QString newestRead;
};

} // namespace

TEST_F(SupportReportTest, HoldsWhatSupportNeedsAndNothingElse) {
    const QString zipPath = home.filePath("report.zip");
    QString error;
    ASSERT_TRUE(writeSupportReport(zipPath, content(), error)) << error.toStdString();

    QZipReader zip(zipPath);
    ASSERT_EQ(zip.status(), QZipReader::NoError);
    QStringList names;
    for (const QZipReader::FileInfo& entry : zip.fileInfoList())
        names << entry.filePath;

    QStringList logs = names.filter(QRegularExpression("^Logs/read-.*\\.log$"));
    EXPECT_EQ(logs.size(), kTracesKept);
    // Relies on the newest trace coming last in the zip's listing.
    EXPECT_EQ(zip.fileData(logs.last()), "22"); // the newest trace is kept
    // Only the newest Read backup appears, so older Read backups and the BeforeWrite backup are
    // left out.
    EXPECT_EQ(names.filter("Backups/"), QStringList{"Backups/" + newestRead});
    for (const char* name : {"README.txt", "system.txt", "ports.txt", "programming.dat",
                             "Setting/Config_Ravel.ini", "Setting/QTDQT_Ravel.ini"})
        EXPECT_TRUE(names.contains(name)) << name;
    // 7 counts the three text files, programming.dat, the two settings files and one backup, so
    // Data/unrelated.dat must be missing.
    EXPECT_EQ(names.size(), kTracesKept + 7);

    EXPECT_EQ(zip.fileData("Setting/Config_Ravel.ini"), "[Setting]\r\nCOM=3\r\n");
    EXPECT_EQ(zip.fileData("programming.dat"), QByteArray(1074, '\x5a'));
    EXPECT_TRUE(zip.fileData("system.txt").startsWith("Norvel 1.0\n"));
    EXPECT_TRUE(zip.fileData("system.txt").contains(qVersion()));
    EXPECT_EQ(zip.fileData("ports.txt"), "COM1 /dev/ttyUSB0 present");
}

TEST_F(SupportReportTest, AnEmptyFolderStillGivesAReadableReport) {
    QTemporaryDir empty;
    const QString zipPath = empty.filePath("report.zip");
    QString error;
    ASSERT_TRUE(writeSupportReport(zipPath, {empty.path(), "1.0", {}, {}}, error));
    QZipReader zip(zipPath);
    QStringList names;
    for (const QZipReader::FileInfo& entry : zip.fileInfoList())
        names << entry.filePath;
    // Empty ports text still gives ports.txt, while an empty programming gives no programming.dat.
    EXPECT_EQ(names, (QStringList{"README.txt", "system.txt", "ports.txt"}));
}

TEST_F(SupportReportTest, AnUnwritablePlaceIsToldAndLeavesNothing) {
    // The parent folder does not exist, and the report must fail rather than create it.
    const QString zipPath = home.filePath("no-such-folder/report.zip");
    QString error;
    EXPECT_FALSE(writeSupportReport(zipPath, content(), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(zipPath));
}
