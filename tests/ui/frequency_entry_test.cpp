#include "core/channel_table.h"
#include "ui_fixture.h"

#include <QCheckBox>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

QColor textColour(const QLineEdit* box) {
    return box->palette().color(QPalette::Text);
}

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

} // namespace

class FrequencyEntryTest : public QObject {
    Q_OBJECT

  private slots:
    void typingKeepsNumbersAndEmptiesOnLetter();
    void emptyingDisablesAndDigitReenables();
    void pastedTextNeverCrashes_data();
    void pastedTextNeverCrashes();
    void leavingBoxSnapsToRaster_data();
    void leavingBoxSnapsToRaster();
    void outOfBandIsRefusedWithMessage_data();
    void outOfBandIsRefusedWithMessage();
    void messageTakingFocusIsShownOnce();
    void warningModeKeepsAndColours();
    void bandCheckingOffUsesLowEdge_data();
    void bandCheckingOffUsesLowEdge();
};

void FrequencyEntryTest::typingKeepsNumbersAndEmptiesOnLetter() {
    UiWindow ui;
    QLineEdit* box = ui.receive();
    box->setFocus();
    for (const char* expected : {"4", "44", "446", "446.", "446.0"}) {
        typeText(box, QString::fromLatin1(expected).right(1));
        QCOMPARE(box->text(), QString::fromLatin1(expected));
    }
    QVERIFY(ui.list("cboReceQTSel")->isEnabled());
    typeText(box, QStringLiteral("x"));
    QVERIFY(box->text().isEmpty());
    QVERIFY(!ui.list("cboReceQTSel")->isEnabled());
    QVERIFY(!ui.find<QCheckBox>(QStringLiteral("chkForbidTrans"))->isEnabled());
    QVERIFY(!ui.find<QCheckBox>(QStringLiteral("chkShift"))->isEnabled());
}

void FrequencyEntryTest::emptyingDisablesAndDigitReenables() {
    UiWindow ui;
    QComboBox* decode = ui.list("cboReceQTSel");
    ui.typeInto(ui.receive(), QStringLiteral("455"));
    ui.pick(decode, 9);
    ui.typeInto(ui.receive(), QString()); // Delete on the selected text
    QVERIFY(!decode->isEnabled());
    QCOMPARE(decode->currentIndex(), -1);
    typeText(ui.receive(), QStringLiteral("4"));
    QVERIFY(decode->isEnabled());
    QCOMPARE(decode->currentText(), QStringLiteral("None"));

    ui.typeInto(ui.transmit(), QStringLiteral("1"));
    QCOMPARE(ui.list("cboTransQTSel")->currentIndex(), 0);
    ui.typeInto(ui.transmit(), QStringLiteral("-"));
    QVERIFY(!ui.list("cboTransQTSel")->isEnabled());
}

void FrequencyEntryTest::pastedTextNeverCrashes_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("sign") << "-450"
                          << "";
    QTest::newRow("exponent") << "4.5e2"
                              << "";
    QTest::newRow("comma") << "450,5"
                           << "";
    QTest::newRow("two points") << "450..1"
                                << "";
    QTest::newRow("full-width digits") << QStringLiteral("４５０") << "";
    QTest::newRow("chinese") << QStringLiteral("频率") << "";
    QTest::newRow("blank") << " 450"
                           << "";
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << QString(400, QLatin1Char('9'));
}

// Whatever is pasted, committing stores nothing unusable.
void FrequencyEntryTest::pastedTextNeverCrashes() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    for (bool warningColour : {true, false}) {
        UiWindow ui({.overFreFont = warningColour});
        ui.pasteInto(ui.receive(), pasted);
        QCOMPARE(ui.receive()->text(), kept);
        ui.clickOk();
        const double stored = ui.channels()[0][ReceFre];
        QVERIFY(stored == kNotSet || (stored >= 450 && stored <= 470));
    }
}

void FrequencyEntryTest::leavingBoxSnapsToRaster_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below half step") << int(Model450) << "450.006"
                                     << "450.00000";
    QTest::newRow("tie to even step") << int(Model450) << "450.00625"
                                      << "450.00000";
    QTest::newRow("tie to odd step rounds up") << int(Model450) << "450.01875"
                                               << "450.02500";
    QTest::newRow("high edge") << int(Model450) << "470"
                               << "470.00000";
    QTest::newRow("short text") << int(Model450) << "450.1"
                                << "450.10000";
    QTest::newRow("446 raster") << int(Model446) << "446.05"
                                << "446.05625";
    QTest::newRow("446 below band") << int(Model446) << "446.0"
                                    << "446.00625";
}

void FrequencyEntryTest::leavingBoxSnapsToRaster() {
    QFETCH(int, model);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    UiWindow ui({.model = model});
    for (QLineEdit* box : {ui.receive(), ui.transmit()}) {
        ui.typeInto(box, typed);
        ui.leave(box);
        QCOMPARE(box->text(), shown);
    }
    QVERIFY(ui.prompts().shown.isEmpty());
}

void FrequencyEntryTest::outOfBandIsRefusedWithMessage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("receive");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("zh receive") << kChinese << int(Model450) << true << "470.00625"
                                << QStringLiteral("接收频率超出范围！有效范围为450-470MHz");
    QTest::newRow("zh transmit 95") << kChinese << int(Model450) << false << "95"
                                    << QStringLiteral("发射频率超出范围！有效范围为450-470MHz");
    QTest::newRow("zh 446 transmit")
        << kChinese << int(Model446) << false << "446.2"
        << QStringLiteral("发射频率超出范围！有效范围为446.00625-446.09375MHz");
    QTest::newRow("en receive") << kEnglish << int(Model450) << true << "470.00625"
                                << "Out of range!The valid range is 450-470MHz";
    QTest::newRow("en transmit") << kEnglish << int(Model450) << false << "95"
                                 << "Out of range!The valid range is 450-470MHz";
}

void FrequencyEntryTest::outOfBandIsRefusedWithMessage() {
    QFETCH(int, language);
    QFETCH(int, model);
    QFETCH(bool, receive);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    UiWindow ui({.language = language, .overFreFont = false, .model = model});
    QLineEdit* box = receive ? ui.receive() : ui.transmit();
    ui.typeInto(box, typed);
    ui.leave(box);
    QCOMPARE(ui.prompts().shown.size(), 1);
    const ShownPrompt& prompt = ui.prompts().shown.first();
    QCOMPARE(prompt.text, message);
    QCOMPARE(prompt.title,
             language == kChinese ? QStringLiteral("提示") : QStringLiteral("Notice"));
    QCOMPARE(prompt.icon, PromptIcon::Critical);
    QVERIFY(!prompt.question);
    QVERIFY(box->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), box);
}

void FrequencyEntryTest::messageTakingFocusIsShownOnce() {
    UiWindow ui({.overFreFont = false});
    ui.prompts().takesFocus = true;
    ui.typeInto(ui.receive(), QStringLiteral("480"));
    QTest::keyClick(ui.receive(), Qt::Key_Return); // checks the box that has the focus
    QCOMPARE(ui.prompts().shown.size(), 1);
    QVERIFY(ui.receive()->text().isEmpty());
}

void FrequencyEntryTest::warningModeKeepsAndColours() {
    {
        UiWindow ui;
        ui.typeInto(ui.receive(), QStringLiteral("470.00625"));
        ui.leave(ui.receive());
        QCOMPARE(ui.receive()->text(), QStringLiteral("470.00000"));
        ui.typeInto(ui.transmit(), QStringLiteral("475"));
        ui.leave(ui.transmit());
        QCOMPARE(ui.transmit()->text(), QStringLiteral("475.00000"));
        QCOMPARE(textColour(ui.transmit()), kBlack); // coloured at the next full check
        ui.clickOk();
        QCOMPARE(textColour(ui.transmit()), kRed);
        QCOMPARE(textColour(ui.receive()), kBlack);
        QVERIFY(ui.prompts().shown.isEmpty());
    }
    {
        UiWindow ui({.model = Model446});
        ui.typeInto(ui.receive(), QStringLiteral("446.2"));
        ui.leave(ui.receive());
        QCOMPARE(ui.receive()->text(), QStringLiteral("446.20625"));
        QCOMPARE(textColour(ui.receive()), kRed);
    }
}

void FrequencyEntryTest::bandCheckingOffUsesLowEdge_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below 100") << "95"
                               << "450.00000";
    QTest::newRow("1200") << "1200"
                          << "450.00000";
    QTest::newRow("in range, off raster") << "455.006"
                                          << "455.00000";
    QTest::newRow("outside band, storable") << "480"
                                            << "480.00000";
}

void FrequencyEntryTest::bandCheckingOffUsesLowEdge() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    UiWindow ui({.valLegal = false, .overFreFont = false});
    for (QLineEdit* box : {ui.receive(), ui.transmit()}) {
        ui.typeInto(box, typed);
        ui.leave(box);
        QCOMPARE(box->text(), shown);
    }
    QVERIFY(ui.prompts().shown.isEmpty());
}

QTEST_MAIN(FrequencyEntryTest)
#include "frequency_entry_test.moc"
