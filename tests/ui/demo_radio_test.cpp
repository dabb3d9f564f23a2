// The demo radio inside Norvel, read and written from the window at the pace of the wire,
// as `Norvel --demo` offers it on every system.
#include "radio_steps.h"
#include "ui/seams/demo_radio.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

class DemoRadioTest : public QObject {
    Q_OBJECT

  private slots:
    void readBringsItsChannelsOnAFreeNumber();
    void writtenChannelsComeBack();
    void demoIsTheWindowsPortForThisRunOnly();
};

void DemoRadioTest::readBringsItsChannelsOnAFreeNumber() {
    UiWindow ui;
    fillChannels(ui);
    const ChannelTable held = ui.channels();
    const RadioImage memory =
        SetConvert(ui.document().programming(), ui.settings().catalogue).image.value();
    const int number =
        ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(memory));
    QVERIFY(number >= 1 && number <= 16);
    startNewProgramming(ui);

    QVERIFY(pressReadWrite(ui, "Read"));
    QCOMPARE(ui.prompts().shown.size(), 1); // the New question only
    QCOMPARE(ui.channels(), held);
    QVERIFY(!ui.configText().contains(QStringLiteral("[Ports]"))); // nothing of it is stored
}

void DemoRadioTest::writtenChannelsComeBack() {
    UiWindow ui;
    ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(InitMatrixCode()));
    QVERIFY(channelsComeBack(ui));
    QCOMPARE(ui.prompts().shown.size(), 1);
}

// With a cable's device on the configured COM1, the demo answers on another number: the
// window uses that number for this run and the settings keep COM1.
void DemoRadioTest::demoIsTheWindowsPortForThisRunOnly() {
    UiWindow ui(
        {.configText = testModelSection() + QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=1\n"
                                                           "[Ports]\nCOM1=%1\n")
                                                .arg(QCoreApplication::applicationFilePath())});
    const int number = ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice,
                                                                  demoRadioLine(InitMatrixCode()));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("statusCom"))->text(),
             QStringLiteral("COM%1").arg(number));
    bool demoChecked = false;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        demoChecked = dialog.findChild<QRadioButton*>(QStringLiteral("COM1(%1)").arg(number - 1))
                          ->isChecked();
    }};
    ui.trigger("mnuCommunicate"); // closed: keeps the number, and saves the settings
    QVERIFY(demoChecked);
    QVERIFY(channelsComeBack(ui));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("statusCom"))->text(),
             QStringLiteral("COM%1").arg(number));
    QCOMPARE(ui.settings().comPort, 1);
    QVERIFY(ui.settingsSaves() >= 2);
    QVERIFY(ui.configText().contains(QStringLiteral("COM=1\n")));
}

QTEST_MAIN(DemoRadioTest)
#include "demo_radio_test.moc"
