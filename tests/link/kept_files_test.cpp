/*
 * Tests the files kept beside a session: timestamped backups of the radio image and their pruning,
 * and trace logs of a session's bytes and their pruning. It also checks the first written byte
 * that differs after a write, and a presence probe. Each test adds a temporary home folder to
 * LinkFixture's fake line and virtual radio.
 */
#include "config/backups.h"
#include "config/stamped_files.h"
#include "link/radio_presence.h"
#include "link/trace_file.h"
#include "link/write_verification.h"
#include "link_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace norvel;
using namespace norvel::testing;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares as empty instead
// of failing here.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT in a void helper returns only from the helper, so the calling test carries on after a
// failed open.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class KeptFiles : public LinkFixture {
  protected:
    QString backups() const { return backupsFolder(home.path()); }

    QTemporaryDir home;
};

TEST_F(KeptFiles, BackupsInOneSecondGetNamesThatSortInTheOrderKept) {
    RadioImage image = InitMatrixCode();
    QStringList kept;
    for (const BackupKind kind :
         {BackupKind::Read, BackupKind::Unsaved, BackupKind::BeforeWrite, BackupKind::Read}) {
        // Byte 100 carries each backup's index, so every file can be matched against the image it
        // was kept from.
        image[100] = std::uint8_t(kept.size());
        const auto path = keepBackup(image, kind, home.path());
        ASSERT_TRUE(path);
        kept += *path;
        // Each backup must hold the first 1074 bytes of the image as it was when kept.
        EXPECT_EQ(contentOf(*path), QByteArray(reinterpret_cast<const char*>(image.data()), 1074));
    }
    // stampedFiles lists names in sorted order, and that order must equal the order the backups
    // were kept, even when all four share one second.
    EXPECT_EQ(stampedFiles(backups(), "dat"), kept);
    const QStringList prefixes = {"read-", "unsaved-", "before-write-", "read-"};
    for (qsizetype i = 0; i < kept.size(); ++i) {
        EXPECT_TRUE(QFileInfo(kept[i]).fileName().startsWith(prefixes[i])) << kept[i].toStdString();
    }
}

TEST_F(KeptFiles, BackupsArePrunedToTheNewest200AndOtherFilesStay) {
    ASSERT_TRUE(QDir().mkpath(backups()));
    // Fills the folder with exactly kBackupsKept old stamped backups numbered from 000, so one
    // more backup must push out the oldest one.
    for (int i = 0; i < kBackupsKept; ++i) {
        writeFile(
            QDir(backups()).filePath(
                QStringLiteral("read-20200101-000000-%1.dat").arg(i, 3, 10, QLatin1Char('0'))),
            "old");
    }
    writeFile(QDir(backups()).filePath("radio 7.dat"), "mine");
    const auto newest = keepBackup(InitMatrixCode(), BackupKind::Read, home.path());
    ASSERT_TRUE(newest);
    const QStringList kept = stampedFiles(backups(), "dat");
    EXPECT_EQ(kept.size(), kBackupsKept);
    EXPECT_EQ(kept.last(), *newest);
    // After pruning, 001 is the oldest left, so only 000 was deleted.
    EXPECT_TRUE(kept.first().endsWith("read-20200101-000000-001.dat"));
    // A name without the stamped pattern is neither counted nor pruned.
    EXPECT_TRUE(QFile::exists(QDir(backups()).filePath("radio 7.dat")));
}

TEST_F(KeptFiles, BackupThatCannotBeWrittenGivesNothing) {
    // A plain file named Backups stands where the folder would be created, so keepBackup must
    // return nothing.
    writeFile(home.filePath("Backups"), "a file where the folder belongs");
    EXPECT_FALSE(keepBackup(InitMatrixCode(), BackupKind::Read, home.path()));
}

TEST_F(KeptFiles, TraceOfAFailedSessionIsKeptReadably) {
    useRadio({.silent = true});
    TracedLine traced(line);
    RadioSession tracedSession(traced, observer);
    const SessionOutcome outcome = tracedSession.WriteFre(kDevice, variedProgramming(), catalogue);
    ASSERT_EQ(outcome, SessionOutcome::CommunicationFailed);
    const auto path = keepTrace(traced.trace(), "write", sessionOutcomeText(outcome), home.path());
    ASSERT_TRUE(path);
    EXPECT_EQ(newestTrace(home.path()), path);
    const QString text = QString::fromUtf8(contentOf(*path));
    EXPECT_TRUE(text.contains("Outcome:  communication failed")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("open %1").arg(kDevice)));
    // The trace labels the lead-code bytes it sent. No line starts with "<-" because the silent
    // radio sent nothing back.
    EXPECT_TRUE(text.contains("->  02 50 52 4F 47 52 41 4D  lead code"));
    EXPECT_FALSE(text.contains("<-"));
    EXPECT_TRUE(text.trimmed().endsWith("close"));
}

// Every byte each way, the handshake answer that the protocol never reads included.
TEST_F(KeptFiles, TraceHoldsEveryByteOfASession) {
    TracedLine traced(line);
    RadioSession tracedSession(traced, observer);
    ASSERT_EQ(tracedSession.ReadFre(kDevice, variedProgramming(), catalogue),
              SessionOutcome::Success);
    QByteArray sent, received;
    for (const TraceEvent& event : traced.trace().events) {
        (event.kind == TraceEvent::Kind::Sent ? sent : received) += event.bytes;
    }
    QByteArray transmitted;
    for (const QByteArray& bytes : line.transmissions()) {
        transmitted += bytes;
    }
    EXPECT_EQ(sent, transmitted);
    // Received bytes must number 1 + 8 before the blocks, plus 13 for each of the kReadBlockCount
    // blocks read.
    EXPECT_EQ(received.size(), 1 + 8 + kReadBlockCount * (1 + 12));
}

TEST_F(KeptFiles, OnlyTheLast20TracesAreKept) {
    QStringList kept;
    for (int i = 0; i < kTracesKept + 5; ++i) {
        kept += keepTrace(SessionTrace{}, "read", "success", home.path()).value_or(QString());
    }
    // Five more traces than kTracesKept are kept, and exactly the newest kTracesKept must remain,
    // which is the list without its first five.
    EXPECT_EQ(stampedFiles(logsFolder(home.path()), "log"), kept.mid(5));
}

TEST_F(KeptFiles, VerificationNamesTheFirstWrittenByteThatDiffers) {
    const RadioImage written = encodedImage(variedProgramming());
    RadioImage read = written;
    read[1073] ^= 0xFF; // beyond what a write sends
    EXPECT_FALSE(firstWrittenDifference(written, read));
    // Both flips fall inside the written range. The image runs 50 bytes ahead of radio addresses,
    // so the earlier change, at 0x12C, must be the one reported.
    read[50 + 0x12C] ^= 0x01;
    read[50 + 0x200] ^= 0x01;
    const auto mismatch = firstWrittenDifference(written, read);
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->radioAddress, 0x12C);
    // XOR of the written and read bytes gives back the flipped bit, 0x01.
    EXPECT_EQ(mismatch->written ^ mismatch->read, 0x01);
}

TEST_F(KeptFiles, PresenceProbeSeesARadioThatAcknowledgesTheLeadCode) {
    // The probe closes the line after every try. A silent radio and a refused open each give
    // false.
    EXPECT_TRUE(radioAnswers(line, kDevice));
    EXPECT_FALSE(line.isOpen());
    useRadio({.silent = true});
    EXPECT_FALSE(radioAnswers(line, kDevice));
    line.refuseOpen(LineError::NotFound);
    EXPECT_FALSE(radioAnswers(line, kDevice));
}

} // namespace
