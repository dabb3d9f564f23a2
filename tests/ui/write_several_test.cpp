// Program > Write to Several Radios against virtual radios on pseudo-terminals that come and
// go behind one port, as radios on a dealer's cable do.
#include "core/csv_text.h"
#include "heard_notices.h"
#include "link/cut_write_record.h"
#include "radio_steps.h"
#include "sim_process.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

using namespace norvel;
using namespace norvel::test;
using testing::SimProcess;

namespace {

constexpr int kRadioMs = 20'000;

// The dialog as a user works it.
struct SeveralDialog {
    QDialog& dialog;

    template <typename Widget> Widget* find(const char* name) const {
        auto* found = dialog.findChild<Widget*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char* name) const {
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
    }
    QTreeWidget* list() const { return find<QTreeWidget>("lstRadios"); }
    int rows() const { return list()->topLevelItemCount(); }
    QString cell(int row, int column) const { return list()->topLevelItem(row)->text(column); }
    // Adds COM`number` to the ports of the run.
    void choosePort(int number) const {
        find<QListWidget>("lstPorts")->item(number - 1)->setCheckState(Qt::Checked);
    }
    // The ports of the list's radios, in order.
    QStringList portsOfRows() const {
        QStringList ports;
        for (int row = 0; row < rows(); ++row)
            ports += cell(row, 4);
        return ports;
    }
    bool idle() const { return find<QPushButton>("cmdStart")->isEnabled(); }
    QString count(const char* name) const { return find<QLabel>(name)->text(); }
};

// The port the window uses (COM7) is a link that the test points at one radio after another,
// or at nothing while no radio is there; COM8 is another such link, a second cable of a hub.
class Bench {
  public:
    explicit Bench(const QString& checkModel = QStringLiteral("False"))
        : ui({.configText = testModelSection() +
                            QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=7\nCheckModel=%2\n"
                                           "[Ports]\nCOM7=%1\nCOM8=%3\n")
                                .arg(port(), checkModel, secondPort())}) {
        fillChannels(ui);
    }

    QString port() const { return folder.filePath(QStringLiteral("port")); }
    QString secondPort() const { return folder.filePath(QStringLiteral("port8")); }

    std::unique_ptr<SimProcess> radio(QStringList options = {}) const {
        auto sim = std::make_unique<SimProcess>(options);
        if (sim->devicePath().isEmpty())
            qFatal("the virtual radio did not start");
        return sim;
    }

    void connect(const SimProcess* radio) const { connect(radio, port()); }
    void connect(const SimProcess* radio, const QString& link) const {
        QFile::remove(link);
        if (radio && !QFile::link(radio->devicePath(), link))
            qFatal("cannot link the port");
    }

    // Opens the dialog, runs `steps` in it and closes it.
    void run(const std::function<void(SeveralDialog&)>& steps) {
        bool ran = false;
        ui.dialogs().steps += [&](QDialog& dialog) {
            dialog.show();
            SeveralDialog several{dialog};
            steps(several);
            ran = true;
            QTRY_VERIFY_WITH_TIMEOUT(several.idle(), kRadioMs);
            several.click("cmdClose");
        };
        ui.trigger("mnuWriteSeveral");
        QVERIFY(ran);
    }

    QStringList logs(const QString& activity) const {
        return QDir(ui.home() + QStringLiteral("/Logs"))
            .entryList({activity + QStringLiteral("-*")});
    }

    bool portNotedAsCut() const { return CutWriteRecord(ui.home()).find(port()).has_value(); }

    QTemporaryDir folder;
    UiWindow ui;
};

} // namespace

class WriteSeveralTest : public QObject {
    Q_OBJECT

  private slots:
    void tenRadiosInARow_data();
    void tenRadiosInARow();
    void aCutRadioIsToldAndTheNextIsStillWritten();
    void verifyTellsTheFirstDifferingByte();
    void stopCutsTheWriteAndTellsIt();
    void anotherModelIsLeftAloneWhenTheModelIsChecked();
    void twoPortsAreWrittenSideBySide();
    void eachPortWaitsForItsOwnRadio();
    void anUnencodableProgrammingTouchesNoPort();
};

void WriteSeveralTest::tenRadiosInARow_data() {
    QTest::addColumn<bool>("waitForRadio");
    QTest::newRow("Next radio button") << false;
    QTest::newRow("each radio that answers") << true;
}

void WriteSeveralTest::tenRadiosInARow() {
    QFETCH(bool, waitForRadio);
    Bench bench;
    const auto first = bench.radio({"--baud", "0"});
    const auto second = bench.radio({"--baud", "0"});
    bench.run([&](SeveralDialog& several) {
        several.find<QRadioButton>(waitForRadio ? "optWaitRadio" : "optNextRadio")->click();
        if (!waitForRadio)
            bench.connect(first.get());
        several.click("cmdStart");
        for (int radio = 1; radio <= 10; ++radio) {
            const SimProcess* next = radio % 2 ? first.get() : second.get();
            if (waitForRadio) {
                // The last radio goes, and the port stays empty until the dialog has seen it go.
                bench.connect(nullptr);
                QTRY_VERIFY_WITH_TIMEOUT(
                    several.count("lblState").startsWith(QStringLiteral("Waiting for the next")),
                    kRadioMs);
                bench.connect(next);
            } else if (radio > 1) {
                bench.connect(next);
                QTRY_VERIFY_WITH_TIMEOUT(several.find<QPushButton>("cmdNextRadio")->isEnabled(),
                                         kRadioMs);
                several.click("cmdNextRadio");
            }
            QTRY_COMPARE_WITH_TIMEOUT(several.rows(), radio, kRadioMs);
            QCOMPARE(several.cell(radio - 1, 0), QString::number(radio));
            QCOMPARE(several.cell(radio - 1, 2), QStringLiteral("Written"));
        }
        QCOMPARE(several.count("lblProgrammed"), QStringLiteral("Programmed: 10"));
        QCOMPARE(several.count("lblFailed"), QStringLiteral("Failed: 0"));
        several.click("cmdStop");
        QTRY_VERIFY_WITH_TIMEOUT(several.idle(), kRadioMs);
    });
    QCOMPARE(bench.logs(QStringLiteral("write")).size(), 10);
}

void WriteSeveralTest::aCutRadioIsToldAndTheNextIsStillWritten() {
    Bench bench;
    const auto good = bench.radio({"--baud", "0"});
    const auto pulled = bench.radio({"--baud", "0", "--vanish-after-block", "40"});
    const auto last = bench.radio({"--baud", "0"});
    const QString saved = bench.folder.filePath(QStringLiteral("radios.csv"));
    bench.ui.files().answers = {saved};
    bench.run([&](SeveralDialog& several) {
        HeardNotices heard;
        bench.connect(good.get());
        several.click("cmdStart");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 1, kRadioMs);
        bench.connect(pulled.get());
        QTRY_VERIFY_WITH_TIMEOUT(several.find<QPushButton>("cmdNextRadio")->isEnabled(), kRadioMs);
        several.click("cmdNextRadio");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 2, kRadioMs);
        QVERIFY(bench.portNotedAsCut());
        bench.connect(last.get());
        QTRY_VERIFY_WITH_TIMEOUT(several.find<QPushButton>("cmdNextRadio")->isEnabled(), kRadioMs);
        several.click("cmdNextRadio");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 3, kRadioMs);
        QCOMPARE(several.count("lblProgrammed"), QStringLiteral("Programmed: 2"));
        QCOMPARE(several.count("lblFailed"), QStringLiteral("Failed: 1"));
        // Each radio's outcome is said as it comes (what an earlier run still had to say
        // aside).
        QTRY_VERIFY(heard.texts().contains(QStringLiteral("Radio 3: Written")));
        const QStringList said =
            heard.texts().filter(QRegularExpression(QStringLiteral("^Radio [1-3]: ")));
        QCOMPARE(said.size(), 3);
        QCOMPARE(said[0], QStringLiteral("Radio 1: Written"));
        QVERIFY(said[1].startsWith(QStringLiteral("Radio 2: The write was cut off")));
        several.click("cmdStop");
        several.click("cmdCopyList");
        several.click("cmdSaveList");
    });

    // The radio acknowledges block 41 as it goes; whether that last answer crosses the line
    // before the line is gone is a race, as with a real cable.
    const QRegularExpression cut(QStringLiteral(
        "^The write was cut off: the radio now holds part of the new programming \\(blocks 1 to "
        "4[01] of 123 written\\) and must be written again before use\\.$"));
    const QByteArray csv = readFileBytes(saved);
    QCOMPARE(QString::fromUtf8(csv), QGuiApplication::clipboard()->text());
    const std::vector<CsvRecord> records = readCsv(csv.toStdString());
    QCOMPARE(records.size(), std::size_t(4));
    const QList<QStringList> expected = {
        {"No.", "Time", "Outcome", "First differing byte"},
        {"1", "", "Written", ""},
        {"2", "", "cut", ""},
        {"3", "", "Written", ""},
    };
    for (qsizetype row = 0; row < expected.size(); ++row) {
        QStringList fields;
        for (const std::string& field : records[std::size_t(row)].fields)
            fields += QString::fromStdString(field);
        QCOMPARE(fields.size(), 4);
        if (row > 0) {
            QVERIFY(QTime::fromString(fields[1], "HH:mm:ss").isValid());
            fields[1].clear();
        }
        if (row == 2) {
            QVERIFY2(cut.match(fields[2]).hasMatch(), qPrintable(fields[2]));
            fields[2] = QStringLiteral("cut");
        }
        QCOMPARE(fields, expected[row]);
    }
    // The radio written after it clears the note of the port.
    QVERIFY(!bench.portNotedAsCut());
}

void WriteSeveralTest::verifyTellsTheFirstDifferingByte() {
    Bench bench;
    const auto faulty = bench.radio({"--baud", "0", "--corrupt-address", "300"});
    bench.connect(faulty.get());
    bench.run([&](SeveralDialog& several) {
        several.find<QCheckBox>("chkVerify")->setChecked(true);
        several.click("cmdStart");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 1, kRadioMs);
        QVERIFY2(several.cell(0, 2).startsWith("Verify failed: address 0x12C reads back 0x"),
                 qPrintable(several.cell(0, 2)));
        QCOMPARE(several.cell(0, 3), QStringLiteral("0x12C"));
        QCOMPARE(several.count("lblFailed"), QStringLiteral("Failed: 1"));
        several.click("cmdStop");
    });
    QCOMPARE(bench.logs(QStringLiteral("verify")).size(), 1);
}

// At the cable's own pace, so that the stop comes in the middle of the write. The click on
// Stop is posted as a user's is, and reaches the dialog while the session runs on.
void WriteSeveralTest::stopCutsTheWriteAndTellsIt() {
    Bench bench;
    const auto radio = bench.radio();
    bench.connect(radio.get());
    bench.run([&](SeveralDialog& several) {
        auto* stop = several.find<QPushButton>("cmdStop");
        bool closable = true;
        QObject::connect(several.find<QProgressBar>("prgRadio"), &QProgressBar::valueChanged, stop,
                         [&](int value) {
                             if (value != 20)
                                 return;
                             closable = several.find<QPushButton>("cmdClose")->isEnabled();
                             QTest::keyClick(&several.dialog, Qt::Key_Escape);
                             QTimer::singleShot(
                                 0, stop, [stop] { QTest::mouseClick(stop, Qt::LeftButton); });
                         });
        several.click("cmdStart");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 1, kRadioMs);
        QTRY_VERIFY_WITH_TIMEOUT(several.idle(), kRadioMs);
        QVERIFY(!closable);
        QVERIFY(several.dialog.isVisible());
        QVERIFY2(several.cell(0, 2).startsWith(
                     "Stopped. The write was cut off: the radio now holds part of the new "
                     "programming (blocks 1 to "),
                 qPrintable(several.cell(0, 2)));
        QCOMPARE(several.count("lblFailed"), QStringLiteral("Failed: 1"));
        QVERIFY(bench.portNotedAsCut());
        QTest::keyClick(&several.dialog, Qt::Key_Escape);
        QVERIFY(!several.dialog.isVisible());
    });
}

// A radio never written holds 0xFF, no model's code.
void WriteSeveralTest::anotherModelIsLeftAloneWhenTheModelIsChecked() {
    Bench bench(QStringLiteral("True"));
    const auto radio = bench.radio({"--baud", "0"});
    bench.connect(radio.get());
    bench.run([&](SeveralDialog& several) {
        several.click("cmdStart");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 1, kRadioMs);
        QCOMPARE(several.cell(0, 2),
                 QStringLiteral("The radio is a model with the code 255, the programming is for "
                                "a NV-450. Not written."));
        QCOMPARE(several.count("lblFailed"), QStringLiteral("Failed: 1"));
        several.click("cmdStop");
    });
    QCOMPARE(bench.logs(QStringLiteral("backup")).size(), 1);
    QCOMPARE(bench.logs(QStringLiteral("write")).size(), 0);
    QCOMPARE(QDir(bench.ui.home() + QStringLiteral("/Backups")).entryList(QDir::Files).size(), 1);
}

// Next radio starts the next radio of every port at once.
void WriteSeveralTest::twoPortsAreWrittenSideBySide() {
    Bench bench;
    const auto first = bench.radio({"--baud", "0"});
    const auto second = bench.radio({"--baud", "0"});
    bench.connect(first.get());
    bench.connect(second.get(), bench.secondPort());
    const QString saved = bench.folder.filePath(QStringLiteral("radios.csv"));
    bench.ui.files().answers = {saved};
    bench.run([&](SeveralDialog& several) {
        several.choosePort(8);
        several.click("cmdStart");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 2, kRadioMs);
        QTRY_VERIFY_WITH_TIMEOUT(several.find<QPushButton>("cmdNextRadio")->isEnabled(), kRadioMs);
        several.click("cmdNextRadio");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 4, kRadioMs);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(several.cell(row, 2), QStringLiteral("Written"));
        QStringList ports = several.portsOfRows();
        ports.sort();
        QCOMPARE(ports, QStringList({"COM7", "COM7", "COM8", "COM8"}));
        QStringList numbers;
        for (int row = 0; row < 4; ++row)
            numbers += several.cell(row, 0);
        numbers.sort();
        QCOMPARE(numbers, QStringList({"1", "2", "3", "4"}));
        several.click("cmdStop");
        QTRY_VERIFY_WITH_TIMEOUT(several.idle(), kRadioMs);
        several.click("cmdSaveList");
    });
    QCOMPARE(bench.logs(QStringLiteral("write")).size(), 4);
    const std::vector<CsvRecord> records = readCsv(readFileBytes(saved).toStdString());
    QCOMPARE(records.size(), std::size_t(5));
    QCOMPARE(records[0].fields.back(), std::string("Port"));
}

// While no radio answers on one port, the other goes on writing the radios that come to it.
void WriteSeveralTest::eachPortWaitsForItsOwnRadio() {
    Bench bench;
    const auto first = bench.radio({"--baud", "0"});
    const auto second = bench.radio({"--baud", "0"});
    bench.connect(nullptr);
    bench.connect(second.get(), bench.secondPort());
    bench.run([&](SeveralDialog& several) {
        several.choosePort(8);
        several.find<QRadioButton>("optWaitRadio")->click();
        several.click("cmdStart");
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 1, kRadioMs);
        QCOMPARE(several.portsOfRows(), QStringList({"COM8"}));
        QTRY_VERIFY_WITH_TIMEOUT(several.count("lblState").contains("COM7: Waiting for the next"),
                                 kRadioMs);
        bench.connect(first.get());
        QTRY_COMPARE_WITH_TIMEOUT(several.rows(), 2, kRadioMs);
        QCOMPARE(several.portsOfRows(), QStringList({"COM8", "COM7"}));
        several.click("cmdStop");
    });
}

void WriteSeveralTest::anUnencodableProgrammingTouchesNoPort() {
    FakeRadio radio;
    const QString models =
        testModelSection().replace(QStringLiteral("3=50"), QStringLiteral("3=x"));
    UiWindow ui({.configText = models + QStringLiteral("[Setting]\nLanguage=2\nModel=0\n"),
                 .line = &radio.line});
    ui.trigger("mnuWriteSeveral");
    QVERIFY(ui.dialogs().shown.isEmpty());
    QCOMPARE(radio.line.openCount(), 0);
    QCOMPARE(ui.prompts().shown.size(), 1);
    QVERIFY(ui.prompts().shown[0].text.startsWith(
        QStringLiteral("The configuration of the selected model is invalid")));
}

QTEST_MAIN(WriteSeveralTest)
#include "write_several_test.moc"
