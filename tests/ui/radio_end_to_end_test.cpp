// Reading and writing from the window through a real serial line, against the virtual
// radio on a pseudo-terminal at 9600 baud.
#include "core/data_file.h"
#include "radio_steps.h"
#include "sim_process.h"

#include <QTest>

using namespace norvel;
using namespace norvel::test;

class RadioEndToEndTest : public QObject {
    Q_OBJECT

  private slots:
    void writeReachesTheRadioThroughTheConfiguredPort();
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

QTEST_MAIN(RadioEndToEndTest)
#include "radio_end_to_end_test.moc"
