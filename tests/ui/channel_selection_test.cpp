#include "ui_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

class ChannelSelectionTest : public QObject {
    Q_OBJECT

  private slots:
    void scrollBarWrapsBothWays();
    void pickingChannelMovesScrollBarAndFocus();
    void emptyChannelShowsNothingSelected();
    void unconfirmedEditsAreLost();
    void lockoutLabelTogglesOnlyEnabledBox();
    void qtdqtListsHold205Items();
    void enteringListTakesOverOtherTone();
};

void ChannelSelectionTest::scrollBarWrapsBothWays() {
    UiWindow ui;
    auto* scroll = ui.find<QScrollBar>(QStringLiteral("vsbSelCH"));
    QComboBox* channels = ui.list("cboChSel");
    QCOMPARE(scroll->minimum(), 0);
    QCOMPARE(scroll->maximum(), 17);
    QCOMPARE(channels->currentIndex(), 0);

    scroll->triggerAction(QAbstractSlider::SliderSingleStepSub); // upper arrow on channel 1
    QCOMPARE(scroll->value(), 16);
    QCOMPARE(channels->currentIndex(), 15);
    QCOMPARE(ui.window().editor().currentChannel(), 15);

    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd); // lower arrow on channel 16
    QCOMPARE(scroll->value(), 1);
    QCOMPARE(channels->currentIndex(), 0);
    QCOMPARE(ui.window().editor().currentChannel(), 0);
}

void ChannelSelectionTest::pickingChannelMovesScrollBarAndFocus() {
    UiWindow ui;
    auto* scroll = ui.find<QScrollBar>(QStringLiteral("vsbSelCH"));
    ui.pickChannel(4);
    QCOMPARE(scroll->value(), 5);
    QCOMPARE(ui.window().editor().currentChannel(), 4);
    QCOMPARE(QApplication::focusWidget(), ui.receive());

    scroll->setValue(7);
    QCOMPARE(ui.list("cboChSel")->currentText(), QStringLiteral("7"));
    QCOMPARE(ui.window().editor().currentChannel(), 6);
}

void ChannelSelectionTest::emptyChannelShowsNothingSelected() {
    UiWindow ui;
    ui.commit(QStringLiteral("450.5"), QStringLiteral("451"));
    ui.pickChannel(1);
    QVERIFY(ui.receive()->text().isEmpty());
    QVERIFY(ui.transmit()->text().isEmpty());
    QCOMPARE(ui.list("cboReceQTSel")->currentIndex(), -1);
    QCOMPARE(ui.list("cboTransQTSel")->currentIndex(), -1);
    QVERIFY(!ui.list("cboReceQTSel")->isEnabled());
    auto* lockout = ui.find<QCheckBox>(QStringLiteral("chkForbidTrans"));
    QVERIFY(!lockout->isEnabled());
    QVERIFY(!lockout->isChecked());
}

void ChannelSelectionTest::unconfirmedEditsAreLost() {
    UiWindow ui;
    ui.commit(QStringLiteral("450.0125"), QString());
    QCOMPARE(ui.receive()->text(), QStringLiteral("450.01250"));
    ui.typeInto(ui.receive(), QStringLiteral("460"));
    ui.pickChannel(2);
    ui.pickChannel(0);
    QCOMPARE(ui.receive()->text(), QStringLiteral("450.01250"));
    QVERIFY(ui.transmit()->text().isEmpty());
}

void ChannelSelectionTest::lockoutLabelTogglesOnlyEnabledBox() {
    UiWindow ui;
    auto* label = ui.find<QLabel>(QStringLiteral("lblForbidTrans"));
    auto* lockout = ui.find<QCheckBox>(QStringLiteral("chkForbidTrans"));
    ui.receive()->setFocus();
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!lockout->isChecked());
    QCOMPARE(QApplication::focusWidget(), ui.receive());

    ui.typeInto(ui.receive(), QStringLiteral("455"));
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(lockout->isChecked());
    QCOMPARE(QApplication::focusWidget(), ui.find<QPushButton>(QStringLiteral("cmdConfirm")));
}

void ChannelSelectionTest::qtdqtListsHold205Items() {
    UiWindow ui;
    for (const char* name : {"cboReceQTSel", "cboTransQTSel"}) {
        QComboBox* list = ui.list(name);
        QCOMPARE(list->count(), 205);
        QCOMPARE(list->itemText(0), QStringLiteral("None"));
        QCOMPARE(list->itemText(1), QString::fromStdString(ui.settings().catalogue.qtdqt.shows[1]));
        QCOMPARE(list->itemText(204),
                 QString::fromStdString(ui.settings().catalogue.qtdqt.shows[204]));
    }
}

void ChannelSelectionTest::enteringListTakesOverOtherTone() {
    UiWindow ui;
    QComboBox* decode = ui.list("cboReceQTSel");
    QComboBox* encode = ui.list("cboTransQTSel");
    ui.typeInto(ui.receive(), QStringLiteral("455"));
    ui.pick(decode, 7);
    decode->clearFocus();
    encode->setFocus(Qt::TabFocusReason); // transmit empty: encode list is disabled
    QCOMPARE(decode->currentIndex(), 7);
    QCOMPARE(encode->currentIndex(), -1);

    ui.typeInto(ui.transmit(), QStringLiteral("456"));
    ui.pick(encode, 12);
    decode->setFocus(Qt::TabFocusReason);
    QCOMPARE(decode->currentIndex(), 12);
    ui.pick(decode, 3);
    encode->setFocus(Qt::TabFocusReason);
    QCOMPARE(encode->currentIndex(), 3);
}

QTEST_MAIN(ChannelSelectionTest)
#include "channel_selection_test.moc"
