// The demo radio inside Norvel, read and written from the window at the pace of the wire,
// as `Norvel --demo` offers it on every system.
#include "radio_steps.h"
#include "ui/seams/demo_radio.h"

#include <QTest>

using namespace norvel;
using namespace norvel::test;

class DemoRadioTest : public QObject {
    Q_OBJECT

  private slots:
    void readBringsItsChannelsOnAFreeNumber();
    void writtenChannelsComeBack();
};

void DemoRadioTest::readBringsItsChannelsOnAFreeNumber() {
    UiWindow ui;
    fillChannels(ui);
    const ChannelTable held = ui.channels();
    const RadioImage memory =
        SetConvert(ui.window().document().programming(), ui.window().settings().catalogue)
            .image.value();
    const int number =
        ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(memory));
    QVERIFY(number >= 1 && number <= 16);
    ui.window().settings().comPort = number;
    startNewProgramming(ui);

    QVERIFY(pressReadWrite(ui, "Read"));
    QCOMPARE(ui.prompts().shown.size(), 1); // the New question only
    QCOMPARE(ui.channels(), held);
    QVERIFY(!ui.configText().contains(QStringLiteral("[Ports]"))); // nothing of it is stored
}

void DemoRadioTest::writtenChannelsComeBack() {
    UiWindow ui;
    ui.window().settings().comPort = ui.shell().radioCommands().useVirtualRadio(
        kDemoRadioDevice, demoRadioLine(InitMatrixCode()));
    QVERIFY(channelsComeBack(ui));
    QCOMPARE(ui.prompts().shown.size(), 1);
}

QTEST_MAIN(DemoRadioTest)
#include "demo_radio_test.moc"
