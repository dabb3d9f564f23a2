// The window writes to the radio on port NORVEL_TEST_PORT (a number 1 to 16) through the
// system's serial line and reads it back. Not a ctest test: the Windows stage of the test
// command runs it under wine against the virtual radio behind a COM port.
#include "radio_steps.h"

#include <QTest>

using namespace norvel;
using namespace norvel::test;

class PortRoundTripTest : public QObject {
    Q_OBJECT

  private slots:
    void writtenChannelsComeBack();
};

void PortRoundTripTest::writtenChannelsComeBack() {
    const int port = qEnvironmentVariableIntValue("NORVEL_TEST_PORT");
    QVERIFY2(port >= 1 && port <= 16, "NORVEL_TEST_PORT names no port 1 to 16");
    UiWindow ui(
        {.configText = testModelSection() +
                       QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=%1\n").arg(port)});
    QVERIFY(channelsComeBack(ui));
    QVERIFY(ui.prompts().shown.size() == 1); // the New question only
}

QTEST_MAIN(PortRoundTripTest)
#include "port_round_trip_test.moc"
