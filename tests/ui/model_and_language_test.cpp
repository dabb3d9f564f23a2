#include "core/channel_table.h"
#include "core/image_decoder.h"
#include "core/radio_image.h"
#include "ui/document/programming_loader.h"
#include "ui_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

class ModelAndLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void restoredModelAsksNothing();
    void sameModelOnlySavesSettings();
    void refusedModelChangeRestoresAll();
    void acceptedModelChangeClearsChannels();
    void languageSwitchKeepsPositions();
    void decodedImageIsShown();
};

void ModelAndLanguageTest::restoredModelAsksNothing() {
    UiWindow ui({.model = Model136});
    QCOMPARE(ui.list("cboTypeSel")->currentIndex(), int(Model136));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblFreVal"))->text(), QStringLiteral("136-174MHz"));
    QVERIFY(ui.prompts().shown.isEmpty());
}

void ModelAndLanguageTest::sameModelOnlySavesSettings() {
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QString());
    ui.pick(ui.list("cboTypeSel"), Model450);
    QVERIFY(ui.prompts().shown.isEmpty());
    QCOMPARE(ui.channels()[0][ReceFre], 455.0);
    QCOMPARE(ui.settingsSaves(), 1);
}

void ModelAndLanguageTest::refusedModelChangeRestoresAll() {
    UiWindow ui({.language = kChinese});
    ui.commit(QStringLiteral("455"), QString());
    ui.prompts().answers = {false};
    ui.pick(ui.list("cboTypeSel"), Model136);

    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text,
             QStringLiteral("选择不同型号的机型将删除所有信道的数据，是否继续？"));
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Exclamation);
    QVERIFY(ui.prompts().shown[0].question);
    QCOMPARE(ui.list("cboTypeSel")->currentIndex(), int(Model450));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblFreVal"))->text(), QStringLiteral("450-470MHz"));
    QCOMPARE(ui.channels()[0][ReceFre], 455.0);
    QCOMPARE(ui.cell(ReceFre, 0)->text(), QStringLiteral("455.00000"));
    QVERIFY(ui.settingsSaves() >= 1);
}

void ModelAndLanguageTest::acceptedModelChangeClearsChannels() {
    UiWindow ui;
    ui.pick(ui.list("cboSqlSel"), 2);
    ui.pickChannel(3);
    ui.commit(QStringLiteral("455"), QStringLiteral("456"));
    ui.prompts().answers = {true};
    ui.pick(ui.list("cboTypeSel"), Model136);

    QCOMPARE(ui.prompts().shown[0].text, QStringLiteral("All data will be cleared,continue？"));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblFreVal"))->text(), QStringLiteral("136-174MHz"));
    for (const ChannelRow& channel : ui.channels())
        QVERIFY(!isChannelInUse(channel));
    QVERIFY(ui.cell(ReceFre, 3)->text().isEmpty());
    QCOMPARE(ui.list("cboSqlSel")->currentIndex(), 6);
    QCOMPARE(ui.list("cboChSel")->currentIndex(), 0);
    QVERIFY(ui.receive()->text().isEmpty());
    QCOMPARE(ui.settingsSaves(), 1);

    ui.commit(QStringLiteral("455"), QString()); // was in the old band
    QCOMPARE(ui.cell(ReceFre, 0)->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void ModelAndLanguageTest::languageSwitchKeepsPositions() {
    UiWindow ui({.language = kChinese});
    ui.pick(ui.list("cboMoniSel"), 2);
    ui.typeInto(ui.receive(), QStringLiteral("455"));
    ui.find<QCheckBox>(QStringLiteral("chkForbidTrans"))->setChecked(true);
    ui.clickOk();
    QCOMPARE(ui.list("cboMoniSel")->currentText(), QStringLiteral("触发监听"));
    QCOMPARE(ui.cell(ReceQT, 0)->text(), QStringLiteral("无"));
    QCOMPARE(ui.cell(ForbidTrans, 0)->text(), QStringLiteral("是"));
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblTransTimer"))->text(),
             QStringLiteral("发射定时[秒]:"));

    ui.settings().language = kEnglish;
    ui.window().InitInterFace();
    QCOMPARE(ui.list("cboMoniSel")->currentIndex(), 2);
    QCOMPARE(ui.list("cboMoniSel")->currentText(), QStringLiteral("Monitor Lock"));
    QCOMPARE(ui.list("cboReceQTSel")->currentIndex(), 0);
    QCOMPARE(ui.list("cboReceQTSel")->currentText(), QStringLiteral("None"));
    QCOMPARE(ui.list("cboSavePowSel")->currentText(), QStringLiteral("OFF"));
    QCOMPARE(ui.cell(ReceQT, 0)->text(), QStringLiteral("None"));
    QCOMPARE(ui.cell(ForbidTrans, 0)->text(), QStringLiteral("Yes"));
    QCOMPARE(ui.cell(Shift, 0)->text(), QStringLiteral("No"));
    QCOMPARE(ui.cell(ReceQT, 1)->palette().color(QPalette::Base), QColor(0xDF, 0xCE, 0xCA));
    // Shown as "Time Out Timer:" with its access key T underlined.
    QCOMPARE(ui.find<QLabel>(QStringLiteral("lblTransTimer"))->text(),
             QStringLiteral("&Time Out Timer:"));
    QCOMPARE(ui.find<QPushButton>(QStringLiteral("cmdConfirm"))->toolTip(),
             QStringLiteral("Accept Setting"));
    QCOMPARE(ui.find<QAction>(QStringLiteral("mnuAllData"))->text(),
             QStringLiteral("Delete all channels data"));
    QCOMPARE(ui.window().windowTitle(), QStringLiteral("Norvel Radio Programming Software V1.0"));
}

// Encoding the window's programming and decoding it again shows the same channels.
void ModelAndLanguageTest::decodedImageIsShown() {
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QStringLiteral("456"));
    ui.pickChannel(5);
    ui.commit(QStringLiteral("480"), QString());
    ui.pickChannel(2);
    const Programming before = ui.document().programming();
    const EncodeResult encoded = SetConvert(before, ui.settings().catalogue);
    QVERIFY(encoded.image);

    UiWindow other({.model = Model136});
    Application& app = other.shell();
    ProgrammingLoader loader(app.document(), app.settings(), app.messages(), app.settingsStore());
    QVERIFY(loader.SoftDisplay(*encoded.image, {TextId::gstrStepOpen}, QString()));

    QVERIFY(other.prompts().shown.isEmpty());
    QCOMPARE(other.list("cboTypeSel")->currentIndex(), int(Model450));
    QCOMPARE(other.channels()[0][ReceFre], 455.0);
    QCOMPARE(other.channels()[5][ReceFre], 480.0);
    QCOMPARE(other.cell(TransFre, 0)->text(), QStringLiteral("456.00000"));
    QCOMPARE(other.cell(ReceFre, 5)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(other.cell(ReceFre, 0)->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(other.cell(ReceFre, 5)->palette().color(QPalette::Base), QColor(0xE7, 0xDC, 0xCA));
    QCOMPARE(other.list("cboChSel")->currentIndex(), 0);
    QCOMPARE(other.receive()->text(), QStringLiteral("455.00000"));
}

QTEST_MAIN(ModelAndLanguageTest)
#include "model_and_language_test.moc"
