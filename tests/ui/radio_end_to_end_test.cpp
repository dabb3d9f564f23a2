// Reading and writing from the window through a real serial line, against the virtual
// radio on a pseudo-terminal at 9600 baud.
#include "core/data_file.h"
#include "sim_process.h"
#include "ui/demo_radio.h"
#include "ui_fixture.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

// Presses Read or Write and tells whether the dialog closed itself, as it does on success.
bool pressReadWrite(UiWindow& ui, const char* command) {
    bool closed = false;
    ui.dialogs().steps = {[&closed](QDialog& dialog) {
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdRW")), Qt::LeftButton);
        closed = !dialog.isVisible();
    }};
    ui.trigger(command);
    return closed;
}

void fillChannels(UiWindow& ui) {
    ui.commit(QStringLiteral("451.25"), QStringLiteral("456.25"));
    ui.pickChannel(5);
    ui.pick(ui.list("cboTransQTSel"), 50);
    ui.commit(QStringLiteral("469.9875"), QStringLiteral("469.9875"));
}

} // namespace

class RadioEndToEndTest : public QObject {
    Q_OBJECT

  private slots:
    void writeReachesTheRadioThroughTheConfiguredPort();
    void demoRadioAnswersAReadOnAFreeNumber();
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
        SetConvert(ui.window().document().programming(), ui.window().settings().catalogue)
            .image.value();
    const int lastWritten = kImageHeaderSize + 123 * 8; // the radio's last 40 bytes stay
    QVERIFY(std::equal(sent.begin() + kImageHeaderSize, sent.begin() + lastWritten,
                       stored.begin() + kImageHeaderSize));
}

void RadioEndToEndTest::demoRadioAnswersAReadOnAFreeNumber() {
    UiWindow ui;
    fillChannels(ui);
    const ChannelTable written = ui.channels();
    const auto radio = DemoRadio::start(
        SetConvert(ui.window().document().programming(), ui.window().settings().catalogue)
            .image.value());
    QVERIFY(radio);
    const int number = ui.shell().radioCommands().useVirtualRadio(radio->device());
    QVERIFY(number >= 1 && number <= 16);
    ui.window().settings().comPort = number;
    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");

    QVERIFY(pressReadWrite(ui, "Read"));
    QVERIFY(ui.prompts().shown.size() == 1); // the New question only
    QCOMPARE(ui.channels(), written);
    QVERIFY(!ui.configText().contains(radio->device())); // nothing of it is stored
}

QTEST_MAIN(RadioEndToEndTest)
#include "radio_end_to_end_test.moc"
