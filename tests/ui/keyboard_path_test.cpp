// The main job done with the keyboard alone: every step below is a key pressed where the focus
// is, as a user without a mouse works; the scripted answers stand in for the user's keys in
// the message boxes.
#include "core/demo_programming.h"
#include "radio_steps.h"
#include "ui/seams/demo_radio.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

QWidget* focused() {
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(focused());
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

void type(const QString& text) {
    typeText(focused(), text);
}

// The focus stops on these controls, in this order, as Tab moves it from the model list.
const char* const kReadingOrder[] = {
    "cboTypeSel",      "cboMoniSel",      "cboTransTimeSel", "cboSqlSel",    "cboSavePowSel",
    "cboVoiceHintSel", "txtReceFre",      "txtTransFre",     "cboReceQTSel", "cboTransQTSel",
    "chkForbidTrans",  "chkDeteChanData", "cmdConfirm",      "cboChSel",     "vsbSelCH",
};

} // namespace

class KeyboardPathTest : public QObject {
    Q_OBJECT

  private slots:
    void tabFollowsTheFramesInReadingOrder();
    void channelEditSaveAndReadByKeys();
};

void KeyboardPathTest::tabFollowsTheFramesInReadingOrder() {
    UiWindow ui;
    // Frequencies enable the controls that depend on them.
    ui.typeInto(ui.receive(), QStringLiteral("455"));
    ui.typeInto(ui.transmit(), QStringLiteral("455"));
    ui.list("cboTypeSel")->setFocus(Qt::TabFocusReason);
    QStringList visited{focused()->objectName()};
    for (std::size_t step = 1; step < std::size(kReadingOrder) + 2; ++step) {
        press(Qt::Key_Tab);
        visited << focused()->objectName();
    }
    QStringList expected;
    for (const char* name : kReadingOrder)
        expected << QString::fromLatin1(name);
    // Then one stop in the grid, on the cell of the channel being edited, and out again.
    expected << QStringLiteral("txtChannel") << QStringLiteral("cboTypeSel");
    QCOMPARE(visited, expected);
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), ui.grid());
    QVERIFY(ui.cell(ReceFre, 0).isCurrent());
}

void KeyboardPathTest::channelEditSaveAndReadByKeys() {
    UiWindow ui;
    const Programming demo = demoProgramming(ui.document().programming(), ui.settings().catalogue);
    const RadioImage memory = SetConvert(demo, ui.settings().catalogue).image.value();
    ui.settings().comPort =
        ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(memory));

    // Channel 2 through the channel list's access key; the pick moves on to the receive box.
    press(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(focused(), ui.list("cboChSel"));
    press(Qt::Key_Down);
    QCOMPARE(focused(), ui.receive());
    type(QStringLiteral("451.25"));
    press(Qt::Key_Tab);
    type(QStringLiteral("456.25"));
    press(Qt::Key_Tab);
    press(Qt::Key_Down); // decode 67.0
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    const int encode = ui.list("cboTransQTSel")->currentIndex();
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // busy channel lockout
    press(Qt::Key_Return);
    const ChannelRow& stored = ui.channels()[1];
    QCOMPARE(stored[ReceFre], 451.25);
    QCOMPARE(stored[TransFre], 456.25);
    QCOMPARE(stored[ReceQT], 1.0);
    QCOMPARE(stored[TransQT], double(encode));
    QVERIFY(encode > 0);
    QCOMPARE(stored[ForbidTrans], 1.0);

    // Into the grid, down a row and across a column; Enter edits the channel under the cursor.
    ui.list("cboChSel")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), ui.grid());
    QVERIFY(ui.cell(ReceFre, 1).isCurrent());
    press(Qt::Key_Down);
    QCOMPARE(ui.list("cboChSel")->currentIndex(), 2);
    press(Qt::Key_Right);
    QVERIFY(ui.cell(TransFre, 2).isCurrent());
    QCOMPARE(focused(), ui.grid());
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    QCOMPARE(ui.list("cboChSel")->currentIndex(), 1);
    QCOMPARE(focused(), ui.receive());
    QCOMPARE(ui.receive()->text(), QStringLiteral("451.25000"));

    // The grid's menu from the keyboard, and away again.
    press(Qt::Key_Tab);
    while (focused() != ui.grid())
        press(Qt::Key_Tab);
    press(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(ui.window().gridMenu().isVisible());
    QTest::keyClick(&ui.window().gridMenu(), Qt::Key_Escape);
    QVERIFY(!ui.window().gridMenu().isVisible());
    press(Qt::Key_Menu);
    QVERIFY(ui.window().gridMenu().isVisible());
    QTest::keyClick(&ui.window().gridMenu(), Qt::Key_Escape);

    // Save, with Yes to its question.
    ui.prompts().answers = {true};
    press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(ui.home() + QStringLiteral("/Data/TempData.dat")));

    // Read the demo radio: Ctrl+R, then Enter on the dialog's button.
    ui.dialogs().steps = {[](QDialog& dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
    }};
    press(Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(ui.dialogs().shown, QStringList{QStringLiteral("frmCommun")});
    QCOMPARE(ui.channels(), demo.channels);
    QVERIFY(focused() && focused()->isVisible());
}

QTEST_MAIN(KeyboardPathTest)
#include "keyboard_path_test.moc"
