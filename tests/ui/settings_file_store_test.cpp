// The one writer of the configuration file: each of its writes against a file holding every
// key, keys and sections of its own, comments and Chinese text in code page 936 changes the
// lines of its own keys and not one byte besides, lines another program added after the
// program started included.
#include "config/gbk_text.h"
#include "config/program_folder.h"
#include "config/switch_setting.h"
#include "ui/app/settings_file_store.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui_fixture.h"

#include <QTest>
#include <functional>

using namespace norvel;
using namespace norvel::test;

namespace {

const QStringList kPopulated = {
    QStringLiteral("; Norvel 的配置，另一个编辑器也改过"),
    QStringLiteral("[Model]"),
    QStringLiteral("ModCnt=1"),
    QStringLiteral("0=NV-450"),
    QStringLiteral("1=450"),
    QStringLiteral("2=470"),
    QStringLiteral("3=50"),
    QStringLiteral(""),
    QStringLiteral("[Title]"),
    QStringLiteral("ChsTitle=Norvel系列对讲机编程软件 V1.0"),
    QStringLiteral("[Setting]"),
    QStringLiteral("ColorFull=&HD8DBE4"),
    QStringLiteral("ColorTextText=&HFFFFFF"),
    QStringLiteral("ColorText=&HDDDEE4"),
    QStringLiteral("ColorHint=&H0000FF"),
    QStringLiteral("ColorBlack=&H000000"),
    QStringLiteral("ValLegal=True"),
    QStringLiteral("OverFreFont=True"),
    QStringLiteral("NotLimitedModel=True"),
    QStringLiteral("Language=1"),
    QStringLiteral("COM=1"),
    QStringLiteral("Model=0"),
    QStringLiteral("Path=C:\\数据\\旧的.dat"),
    QStringLiteral("FreEqual=0"),
    QStringLiteral("CheckModel=False"),
    QStringLiteral("Dealer=北京通信"),
    QStringLiteral("# 经销商的注释"),
    QStringLiteral("[Ports]"),
    QStringLiteral("COM1=/dev/ttyUSB0"),
    QStringLiteral("COM2=/dev/ttyUSB1"),
    QStringLiteral("[经销商]"),
    QStringLiteral("名称=某某通信"),
};

// What another program adds while Norvel runs.
const QStringList kAddedMeanwhile = {QStringLiteral("[Later]"), QStringLiteral("Added=另一个程序")};

QByteArray gbkLines(const QStringList& lines) {
    return encodeGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value();
}

// A line of the file replaced by what the write leaves there.
struct LineChange {
    QString before;
    QString after;
};

// The store's collaborators, without a window.
struct StoreParts {
    struct SilentPrompter : Prompter {
        void inform(const QString&, const QString&, PromptIcon) override {}
        void informWithDetail(const QString&, const QString&, const QString&, PromptIcon) override {
        }
        bool askYesNo(const QString&, const QString&, PromptIcon) override { return false; }
    };

    QTemporaryDir folder;
    WindowSettings settings;
    Messenger messages{settings, std::make_unique<SilentPrompter>()};
    ProgrammingDocument document{messages};
    SettingsFileStore store{settings, document, folder.path(), messages};

    QString configPath() const { return programPath(folder.path(), gstrConfigFile); }
};

using StoreWrite = std::function<QList<LineChange>(StoreParts&)>;

} // namespace

Q_DECLARE_METATYPE(StoreWrite)

class SettingsFileStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void eachWriteChangesItsOwnLinesOnly_data();
    void eachWriteChangesItsOwnLinesOnly();
};

void SettingsFileStoreTest::eachWriteChangesItsOwnLinesOnly_data() {
    QTest::addColumn<StoreWrite>("write");
    QTest::newRow("a saved setting changed") << StoreWrite([](StoreParts& parts) {
        parts.settings.language = kEnglish;
        parts.settings.comPort = 12;
        parts.settings.valLegal = false;
        parts.document.setFilePath(QStringLiteral("D:\\车队\\新的.dat"));
        parts.store.saveSettings();
        const QString model = QString::number(parts.document.programming().model);
        return QList<LineChange>{
            {QStringLiteral("Language=1"), QStringLiteral("Language=2")},
            {QStringLiteral("COM=1"), QStringLiteral("COM=12")},
            {QStringLiteral("Path=C:\\数据\\旧的.dat"), QStringLiteral("Path=D:\\车队\\新的.dat")},
            {QStringLiteral("Model=0"), QStringLiteral("Model=") + model},
            {QStringLiteral("ValLegal=True"), QStringLiteral("ValLegal=False")}};
    });
    QTest::newRow("exit") << StoreWrite([](StoreParts& parts) {
        parts.settings.freEqual = true;
        parts.store.saveExitSettings();
        return QList<LineChange>{
            {QStringLiteral("Path=C:\\数据\\旧的.dat"),
             QStringLiteral("Path=") + programPath(parts.folder.path(), gstrTempDataFile)},
            {QStringLiteral("FreEqual=0"), QStringLiteral("FreEqual=1")}};
    });
    QTest::newRow("first start") << StoreWrite([](StoreParts& parts) {
        parts.store.saveFirstStartSettings(kEnglish);
        return QList<LineChange>{
            {QStringLiteral("Language=1"), QStringLiteral("Language=2")},
            {QStringLiteral("Model=0"), QStringLiteral("Model=1")},
            {QStringLiteral("Path=C:\\数据\\旧的.dat"), QStringLiteral("Path=")},
            {QStringLiteral("FreEqual=0"), QStringLiteral("FreEqual=1")}};
    });
    QTest::newRow("the model check") << StoreWrite([](StoreParts& parts) {
        parts.store.saveSwitch(kCheckModelKey, true);
        return QList<LineChange>{
            {QStringLiteral("CheckModel=False"), QStringLiteral("CheckModel=True")}};
    });
    QTest::newRow("a port's device") << StoreWrite([](StoreParts& parts) {
        if (!parts.store.savePortDevice(QStringLiteral("COM2"), QStringLiteral("/dev/ttyACM3")))
            return QList<LineChange>{};
        return QList<LineChange>{
            {QStringLiteral("COM2=/dev/ttyUSB1"), QStringLiteral("COM2=/dev/ttyACM3")}};
    });
}

void SettingsFileStoreTest::eachWriteChangesItsOwnLinesOnly() {
    QFETCH(StoreWrite, write);
    StoreParts parts;
    writeTextFile(parts.configPath(), gbkLines(kPopulated));
    write(parts);
    const QByteArray afterFirst = readFileBytes(parts.configPath());
    writeTextFile(parts.configPath(), afterFirst + gbkLines(kAddedMeanwhile));

    const QList<LineChange> changes = write(parts);

    QVERIFY(!changes.isEmpty());
    QStringList expected = kPopulated + kAddedMeanwhile;
    for (const LineChange& change : changes) {
        QCOMPARE(expected.count(change.before), 1);
        expected.replace(expected.indexOf(change.before), change.after);
    }
    const QByteArray stored = readFileBytes(parts.configPath());
    QCOMPARE(stored, gbkLines(expected));
}

QTEST_MAIN(SettingsFileStoreTest)
#include "settings_file_store_test.moc"
