#include "config/catalogue_loader.h"
#include "config/programming_json.h"
#include "ui/commands/exchange_files.h"
#include "ui_fixture.h"

#include <QDir>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

// Three channels in use: a repeater pair with tones, a receive-only channel with busy
// lockout, and a simplex channel with a DQT code.
Programming sampleProgramming() {
    Programming programming;
    programming.model = kShippedModel450;
    programming.settings = {1, 2, 5, 0, 1, 1};
    programming.channels[0] = {450.0125, 455.0125, 3, 13, 0, 0, -1, -1};
    programming.channels[3] = {462.5625, -1, 45, -1, 1, 0, -1, -1};
    programming.channels[7] = {469.9875, 469.9875, 60, 60, 0, 1, -1, -1};
    return programming;
}

CsvImportOptions optionsOf(const Programming& programming) {
    return {programming, false};
}

} // namespace

class ExchangeFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void csvWrittenReadsBackAsTheSameChannels();
    void jsonWrittenIsWhatNorvelCliReads();
    void csvExportTellsWhatItCouldNotWrite();
    void unreadableCsvGivesAMessageAndNoImport_data();
    void unreadableCsvGivesAMessageAndNoImport();
    void unwritableFilesFailAndKeepWhatWasThere_data();
    void unwritableFilesFailAndKeepWhatWasThere();
};

void ExchangeFilesTest::csvWrittenReadsBackAsTheSameChannels() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("channels.csv"));
    const Programming programming = sampleProgramming();
    const FileOutcome written = writeExportFile(path, programming, shippedCatalogue(), kEnglish);
    QVERIFY2(written.ok && written.message.isEmpty(), qPrintable(written.message));

    Programming base = programming;
    base.channels = emptyChannelTable();
    const CsvFileImport read = readCsvFile(path, shippedCatalogue(), optionsOf(base), kEnglish);
    QVERIFY(read.outcome.ok);
    QVERIFY(read.import.programming);
    QCOMPARE(read.import.channels, 3);
    QVERIFY(read.import.programming->channels == programming.channels);
}

void ExchangeFilesTest::jsonWrittenIsWhatNorvelCliReads() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.JSON"));
    const Programming programming = sampleProgramming();
    QVERIFY(writeExportFile(path, programming, shippedCatalogue(), kEnglish).ok);

    QString error;
    const auto read = programmingFromJson(readFileBytes(path), shippedCatalogue(), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->model, programming.model);
    QVERIFY(read->settings == programming.settings);
    QVERIFY(read->channels == programming.channels);
}

void ExchangeFilesTest::csvExportTellsWhatItCouldNotWrite() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("channels.csv"));
    Programming noModel = sampleProgramming();
    noModel.model = -1;
    const FileOutcome written = writeCsvFile(path, noModel, shippedCatalogue(), kChinese);
    QVERIFY(written.ok);
    QVERIFY2(written.message.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(" 已导出")),
             qPrintable(written.message));
    QVERIFY(written.message.contains(u"未选择机型，没有导出任何信道"));
}

void ExchangeFilesTest::unreadableCsvGivesAMessageAndNoImport_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.csv" << kEnglish << "The file %1 cannot be read: ";
    QTest::newRow("a folder") << "folder" << kChinese << "无法读取文件 %1：";
    QTest::newRow("too large") << "huge.csv" << kEnglish
                               << "The file %1 is too large to be a channel list.";
}

void ExchangeFilesTest::unreadableCsvGivesAMessageAndNoImport() {
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, message);
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    writeTextFile(folder.filePath(QStringLiteral("huge.csv")),
                  "Location,Frequency\n" + QByteArray(17 * 1024 * 1024, '\n'));
    const QString path = folder.filePath(name);
    const CsvFileImport read =
        readCsvFile(path, shippedCatalogue(), optionsOf(sampleProgramming()), language);
    QVERIFY(!read.outcome.ok);
    QVERIFY2(read.outcome.message.startsWith(message.arg(QDir::toNativeSeparators(path))),
             qPrintable(read.outcome.message));
    QVERIFY(!read.import.programming);
}

void ExchangeFilesTest::unwritableFilesFailAndKeepWhatWasThere_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("CSV in a missing folder") << false << "missing/channels.csv" << false;
    QTest::newRow("JSON over a folder") << true << "folder" << false;
    QTest::newRow("CSV over a read-only file") << false << "kept.csv" << true;
    QTest::newRow("JSON over a read-only file") << true << "kept.json" << true;
}

void ExchangeFilesTest::unwritableFilesFailAndKeepWhatWasThere() {
    QFETCH(bool, json);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    const QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("folder"));
    const QString path = home.filePath(name);
    const QByteArray before("kept as it was");
    if (readOnly)
        writeTextFile(path, before);
    FileOutcome outcome;
    {
        const ReadOnlyScope scope(home.path(), readOnly ? QStringList{path} : QStringList{});
        outcome = json ? writeJsonFile(path, sampleProgramming(), kChinese)
                       : writeCsvFile(path, sampleProgramming(), shippedCatalogue(), kChinese);
    }
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.message.startsWith(
                 QStringLiteral("无法写入文件 %1：").arg(QDir::toNativeSeparators(path))),
             qPrintable(outcome.message));
    if (readOnly)
        QCOMPARE(readFileBytes(path), before);
    QCOMPARE(QDir(home.path()).entryList(QDir::Files),
             readOnly ? QStringList{name} : QStringList{});
}

QTEST_MAIN(ExchangeFilesTest)
#include "exchange_files_test.moc"
