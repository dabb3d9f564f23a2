#include "core/channel_table.h"
#include "core/radio_image.h"
#include "ui_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

const QString kWrongFileType = QStringLiteral("Wrong file type!");
const QString kSaveFailed = QStringLiteral("Save file failed!");

QString dataPath(const UiWindow& ui, const QString& name) {
    return QDir::toNativeSeparators(QDir(ui.home()).filePath(QStringLiteral("Data/") + name));
}

QString workingFile(const UiWindow& ui) {
    return dataPath(ui, QStringLiteral("TempData.dat"));
}

QString addressPanel(const UiWindow& ui) {
    return ui.find<QLabel>(QStringLiteral("statusAddress"))->text();
}

// The "Path" stored in the section "Setting".
QString storedPath(const UiWindow& ui) {
    for (const QString& line : ui.configText().split(u'\n')) {
        if (line.startsWith(QStringLiteral("Path=")))
            return line.mid(5).trimmed();
    }
    return {};
}

void saveAs(UiWindow& ui, const QString& path) {
    ui.files().answers = {path};
    ui.trigger("mnuFileSaveAs");
}

void open(UiWindow& ui, const QString& path) {
    ui.files().answers = {path};
    ui.trigger("mnuFileOpen");
}

double receiveOfChannel1(UiWindow& ui) {
    return ui.channels()[0][ReceFre];
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void newAsksThenClearsEverything();
    void saveWritesTheWorkingFileWhenNoneIsCurrent();
    void saveKeepsTheTailOfALongerFile();
    void answeringNoOrCancellingChangesNothing();
    void saveAsRefusesWhatCannotBeAFile_data();
    void saveAsRefusesWhatCannotBeAFile();
    void savedFileOpensAsItWas();
    void openRefusesMissingAndShortFiles_data();
    void openRefusesMissingAndShortFiles();
    void readOnlyDataFileOpens();
    void unencodableProgrammingIsNeverWritten();
    void partlyDecodedFileIsTold();
    void recentFilesKeepTheTenNewest();
};

void FileCommandsTest::newAsksThenClearsEverything() {
    UiWindow ui;
    ui.pickChannel(4);
    ui.commit(QStringLiteral("455"), QStringLiteral("456"));
    ui.pick(ui.list("cboSqlSel"), 2);

    ui.prompts().answers = {false};
    ui.trigger("mnuFileNew");
    QCOMPARE(ui.prompts().shown.last().text, QStringLiteral("All data will be cleared,continue?"));
    QCOMPARE(ui.prompts().shown.last().icon, PromptIcon::Question);
    QCOMPARE(ui.channels()[4][ReceFre], 455.0);
    QCOMPARE(ui.settingsSaves(), 0);

    ui.prompts().answers = {true};
    ui.trigger("FileNew");
    QVERIFY(!isChannelInUse(ui.channels()[4]));
    QVERIFY(ui.cell(ReceFre, 4).text().isEmpty());
    QCOMPARE(ui.list("cboSqlSel")->currentIndex(), 6);
    QCOMPARE(ui.list("cboChSel")->currentIndex(), 0);
    QVERIFY(ui.receive()->text().isEmpty());
    QVERIFY(ui.receive()->hasFocus());
    QCOMPARE(ui.filePath(), workingFile(ui));
    QCOMPARE(addressPanel(ui), "File Name: " + workingFile(ui));
    QCOMPARE(storedPath(ui), workingFile(ui));
    QCOMPARE(ui.settingsSaves(), 1);
}

void FileCommandsTest::saveWritesTheWorkingFileWhenNoneIsCurrent() {
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QString());
    ui.prompts().answers = {true};
    ui.trigger("mnuFileSave");

    QCOMPARE(ui.prompts().shown.last().text, QStringLiteral("Are you sure you want to save?"));
    const QByteArray bytes = readFileBytes(workingFile(ui));
    QCOMPARE(bytes.size(), kImageSize);
    QVERIFY(bytes.startsWith(QByteArray("VUD55E\xFF\xFF\xFF\xFFV0100")));
    QCOMPARE(ui.filePath(), workingFile(ui));
    QCOMPARE(addressPanel(ui), "File Name: " + workingFile(ui));
    QCOMPARE(storedPath(ui), workingFile(ui));
}

// The program never reads past the image, and never cuts off what follows it.
void FileCommandsTest::saveKeepsTheTailOfALongerFile() {
    UiWindow ui;
    const QString path = dataPath(ui, QStringLiteral("long.dat"));
    const QByteArray tail(500, '\x5A');
    writeTextFile(path, QByteArray(kImageSize, '\0') + tail);
    ui.commit(QStringLiteral("455"), QString());
    saveAs(ui, path);
    ui.prompts().answers = {true};
    ui.trigger("FileSave");

    const QByteArray bytes = readFileBytes(path);
    QCOMPARE(bytes.size(), kImageSize + tail.size());
    QVERIFY(bytes.startsWith("VUD55E"));
    QCOMPARE(bytes.mid(kImageSize), tail);
    QVERIFY(ui.prompts().shown.size() == 1); // only the save question
}

void FileCommandsTest::answeringNoOrCancellingChangesNothing() {
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QString());
    ui.prompts().answers = {false};
    ui.trigger("mnuFileSave");
    ui.trigger("mnuFileSaveAs"); // no answer scripted: Cancel
    ui.trigger("mnuFileOpen");

    QVERIFY(!QFile::exists(workingFile(ui)));
    QVERIFY(ui.filePath().isEmpty());
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.settingsSaves(), 0);
    QCOMPARE(receiveOfChannel1(ui), 455.0);
    QCOMPARE(ui.files().requests.size(), 2);
    QCOMPARE(ui.files().requests[0].filter, QStringLiteral("Data File(*.Dat)"));
    QCOMPARE(ui.files().requests[0].defaultSuffix, QStringLiteral("dat"));
    QVERIFY(ui.files().requests[1].defaultSuffix.isEmpty());
    QCOMPARE(QDir::fromNativeSeparators(ui.files().requests[1].initialPath),
             QDir(ui.home()).filePath(QStringLiteral("Data")));
}

void FileCommandsTest::saveAsRefusesWhatCannotBeAFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << QStringLiteral("Data");
    QTest::newRow("in a missing folder") << QStringLiteral("gone/radio.dat");
}

void FileCommandsTest::saveAsRefusesWhatCannotBeAFile() {
    QFETCH(QString, name);
    UiWindow ui;
    saveAs(ui, QDir(ui.home()).filePath(name));

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text, kSaveFailed);
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Critical);
    QVERIFY(ui.filePath().isEmpty());
    QCOMPARE(ui.settingsSaves(), 0);
}

void FileCommandsTest::savedFileOpensAsItWas() {
    UiWindow ui;
    ui.pickChannel(2);
    ui.commit(QStringLiteral("462.5625"), QStringLiteral("467.5625"));
    ui.pick(ui.list("cboSqlSel"), 3);
    const ChannelTable saved = ui.channels();
    const QString path = dataPath(ui, QStringLiteral("fleet.dat"));
    saveAs(ui, path);
    QCOMPARE(readFileBytes(path).size(), kImageSize);
    QCOMPARE(ui.filePath(), path);
    QVERIFY(!ui.find<QAction>(QStringLiteral("mnuRecentFile(0)"))->isVisible());

    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");
    open(ui, path);

    QCOMPARE(ui.channels(), saved);
    QCOMPARE(ui.list("cboSqlSel")->currentIndex(), 3);
    QCOMPARE(ui.cell(ReceFre, 2).text(), QStringLiteral("462.56250"));
    QCOMPARE(ui.filePath(), path);
    QCOMPARE(addressPanel(ui), "File Name: " + path);
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuRecentFile(0)"))->text(), "&1  " + path);
    QVERIFY(ui.find<QWidget>(QStringLiteral("cmdConfirm"))->hasFocus());
    QCOMPARE(QDir::fromNativeSeparators(ui.files().requests.last().initialPath),
             QDir(ui.home()).filePath("Data"));
}

void FileCommandsTest::openRefusesMissingAndShortFiles_data() {
    QTest::addColumn<int>("size"); // -1: no file
    QTest::newRow("missing") << -1;
    QTest::newRow("empty") << 0;
    QTest::newRow("short") << kImageSize - 1;
}

void FileCommandsTest::openRefusesMissingAndShortFiles() {
    QFETCH(int, size);
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QString());
    const QString path = dataPath(ui, QStringLiteral("odd.dat"));
    if (size >= 0)
        writeTextFile(path, QByteArray(size, '\x11'));
    open(ui, path);

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text, kWrongFileType);
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Critical);
    QCOMPARE(receiveOfChannel1(ui), 455.0);
    QVERIFY(ui.filePath().isEmpty());
    QCOMPARE(QFile::exists(path), size >= 0);
    QVERIFY(!ui.find<QAction>(QStringLiteral("ListSeparator04"))->isVisible());
}

void FileCommandsTest::readOnlyDataFileOpens() {
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QString());
    const QString path = dataPath(ui, QStringLiteral("locked.dat"));
    saveAs(ui, path);
    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");
    {
        const ReadOnlyScope readOnly(ui.home(), {path});
        open(ui, path);
    }
    QCOMPARE(receiveOfChannel1(ui), 455.0);
    QCOMPARE(ui.filePath(), path);
}

// A damaged model code cannot go into the image: the old file stays as it was.
void FileCommandsTest::unencodableProgrammingIsNeverWritten() {
    QString config = testModelSection().replace(QStringLiteral("3=50"), QStringLiteral("3=5x"));
    UiWindow ui({.configText = config + QStringLiteral("[Setting]\nLanguage=2\nModel=0\n")});
    const QString path = dataPath(ui, QStringLiteral("kept.dat"));
    writeTextFile(path, "old content");
    saveAs(ui, path);

    QCOMPARE(ui.prompts().shown.size(), 1);
    QVERIFY(ui.prompts().shown[0].text.startsWith(
        QStringLiteral("The configuration of the selected model is invalid")));
    QCOMPARE(readFileBytes(path), QByteArray("old content"));
    QVERIFY(ui.filePath().isEmpty());
}

// A squelch byte the list cannot hold stops the decoding after the model and the
// function byte; the table stays as it was, and the user is told.
void FileCommandsTest::partlyDecodedFileIsTold() {
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QString());
    const QString path = dataPath(ui, QStringLiteral("odd.dat"));
    saveAs(ui, path);
    QByteArray bytes = readFileBytes(path);
    bytes[kSqlOffset] = 10;
    writeTextFile(path, bytes);
    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");
    open(ui, path);

    QCOMPARE(ui.prompts().shown.last().text,
             QStringLiteral("The function settings in the data are invalid; only part of the "
                            "data was loaded."));
    QVERIFY(!isChannelInUse(ui.channels()[0]));
    QCOMPARE(ui.filePath(), path);
}

void FileCommandsTest::recentFilesKeepTheTenNewest() {
    UiWindow ui;
    QStringList paths;
    for (int file = 0; file < 11; ++file) {
        ui.commit(QString::number(450 + file), QString());
        paths << dataPath(ui, QStringLiteral("radio %1.dat").arg(file));
        saveAs(ui, paths.last());
    }
    for (const QString& path : paths)
        open(ui, path);

    const auto entry = [&ui](int index) {
        return ui.find<QAction>(QStringLiteral("mnuRecentFile(%1)").arg(index));
    };
    for (int index = 0; index < kRecentFileEntries; ++index) {
        QVERIFY(entry(index)->isVisible());
        QCOMPARE(entry(index)->text(), QStringLiteral("&%1  ").arg(index + 1) + paths[10 - index]);
    }
    QVERIFY(ui.find<QAction>(QStringLiteral("ListSeparator04"))->isVisible());

    const int savesBefore = ui.settingsSaves();
    ui.trigger("mnuRecentFile(3)");
    QCOMPARE(receiveOfChannel1(ui), 457.0);
    QCOMPARE(ui.filePath(), paths[7]);
    QCOMPARE(addressPanel(ui), "File Name: " + paths[7]);
    QCOMPARE(ui.settingsSaves(), savesBefore + 1);
    QCOMPARE(entry(0)->text(), "&1  " + paths[10]);

    QFile::remove(paths[5]);
    ui.trigger("mnuRecentFile(5)");
    QCOMPARE(ui.prompts().shown.last().text, kWrongFileType);
    QCOMPARE(ui.prompts().shown.last().icon, PromptIcon::Exclamation);
    QCOMPARE(ui.filePath(), paths[7]);
    QCOMPARE(entry(5)->text(), "&6  " + paths[5]);
    QVERIFY(!QFile::exists(paths[5]));
}

QTEST_MAIN(FileCommandsTest)
#include "window_file_commands_test.moc"
