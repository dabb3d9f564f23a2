// Reading and writing from the window through a real serial line, against the virtual
// radio on a pseudo-terminal at 9600 baud.
#include "core/data_file.h"
#include "radio_steps.h"
#include "sim_process.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

using namespace norvel;
using namespace norvel::test;

class RadioEndToEndTest : public QObject {
    Q_OBJECT

  private slots:
    void writeReachesTheRadioThroughTheConfiguredPort();
    void radioTestTellsWhatItFound_data();
    void radioTestTellsWhatItFound();
};

void RadioEndToEndTest::writeReachesTheRadioThroughTheConfiguredPort() {
    QTemporaryDir folder;
    const QString memory = folder.filePath(QStringLiteral("radio.dat"));
    testing::SimProcess radio({QStringLiteral("--save"), memory});
    QVERIFY(!radio.devicePath().isEmpty());
    UiWindow ui(
        {.configText = testModelSection() + QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=7\n"
                                                           "[Ports]\nCOM7=%1\n")
                                                .arg(radio.devicePath())});
    fillChannels(ui);

    QVERIFY(pressReadWrite(ui, "Write"));
    QVERIFY(ui.prompts().shown.isEmpty());
    QVERIFY(radio.stop());
    RadioImage stored{};
    QCOMPARE(readDataFile(QFileInfo(memory).filesystemFilePath(), stored), DataFileError::None);
    const RadioImage sent =
        SetConvert(ui.document().programming(), ui.settings().catalogue).image.value();
    const int lastWritten = kImageHeaderSize + 123 * 8; // the radio's last 40 bytes stay
    QVERIFY(std::equal(sent.begin() + kImageHeaderSize, sent.begin() + lastWritten,
                       stored.begin() + kImageHeaderSize));
}

void RadioEndToEndTest::radioTestTellsWhatItFound_data() {
    QTest::addColumn<QStringList>("radio"); // the simulator's options; none: no device at all
    QTest::addColumn<QString>("told");      // %1 is the device
    QTest::newRow("a radio") << QStringList{"--baud", "0"} << "A radio answered on %1 in ";
    QTest::newRow("no such port")
        << QStringList{}
        << "There is no port %1. Plug the cable in, or choose the port the cable "
           "is on.";
    QTest::newRow("echo") << QStringList{"--echo"}
                          << "The cable on %1 sends back what it is sent: it reaches the "
                             "computer, but no radio answers. Switch the radio on and push the "
                             "cable's plug fully into the radio.";
    QTest::newRow("silence") << QStringList{"--silent"}
                             << "No answer on %1. Check that the radio is switched on, that the "
                                "cable's plug is fully in the radio, and that %1 is the cable's "
                                "port.";
}

// Test writes nothing: neither the radio's memory nor the settings change.
void RadioEndToEndTest::radioTestTellsWhatItFound() {
    QFETCH(QStringList, radio);
    QFETCH(QString, told);
    std::optional<testing::SimProcess> sim;
    if (!radio.isEmpty())
        sim.emplace(radio);
    const QString device = sim ? sim->devicePath() : QStringLiteral("/dev/norvel-no-such-port");
    QVERIFY(!device.isEmpty());
    UiWindow ui(
        {.configText = testModelSection() + QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=1\n"
                                                           "[Ports]\nCOM7=%1\n")
                                                .arg(device)});
    const QString settings = ui.configText();
    QString result;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("COM1(6)"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdTest"))->click();
        result = dialog.findChild<QLabel*>(QStringLiteral("lblTestResult"))->text();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    }};
    ui.trigger("mnuCommunicate");

    const QString expected = told.arg(device);
    QVERIFY2(result.startsWith(expected), qPrintable(result));
    QCOMPARE(ui.prompts().shown.size(), 1);
    const ShownPrompt& shown = ui.prompts().shown[0];
    const bool answered = expected.startsWith(QStringLiteral("A radio"));
    QCOMPARE(shown.text, answered ? result : QStringLiteral("The test found no radio."));
    QCOMPARE(shown.informative, answered ? QString() : result);
    QCOMPARE(ui.configText(), settings);
}

QTEST_MAIN(RadioEndToEndTest)
#include "radio_end_to_end_test.moc"
