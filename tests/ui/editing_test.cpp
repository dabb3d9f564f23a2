#include "radio_steps.h"
#include "ui/grid/channel_grid_view.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace norvel;
using namespace norvel::test;

namespace {

struct DocumentState {
    Programming programming;
    QString filePath;
    bool operator==(const DocumentState&) const = default;
};

DocumentState state(UiWindow& ui) {
    return {ui.document().programming(), ui.filePath()};
}

// Channel 1 with a decode tone and busy channel lockout, channel 2 receive only.
void fillTwoChannels(UiWindow& ui) {
    ui.pickChannel(0);
    ui.pick(ui.list("cboReceQTSel"), 12);
    ui.find<QCheckBox>(QStringLiteral("chkForbidTrans"))->setChecked(true);
    ui.commit(QStringLiteral("455.0125"), QStringLiteral("460.5"));
    ui.pickChannel(1);
    ui.commit(QStringLiteral("462.5625"), QString());
}

void selectRows(UiWindow& ui, const ChannelRows& rows) {
    ui.window().channelGrid().setSelectedRows(rows);
}

QString actionText(UiWindow& ui, const char* name) {
    return ui.find<QAction>(QString::fromLatin1(name))->text();
}

// A mouse event on the middle of a grid cell.
void sendMouse(const GridCell& cell, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QWidget* target = cell.grid->viewport();
    const QPointF local = cell.centre();
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void clickCell(UiWindow& ui, int channel, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ui.cell(ReceFre, channel).click(Qt::LeftButton, modifiers);
}

void setClipboardText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

struct EditStep {
    const char* undoText;
    std::function<void(UiWindow&)> act;
};

// One of each kind of change the window makes, after fillTwoChannels.
std::vector<EditStep> everyKindOfStep(const QString& savedFile) {
    return {
        {"Undo Edit channel 3",
         [](UiWindow& ui) {
             ui.pickChannel(2);
             ui.commit(QStringLiteral("451"), QStringLiteral("452"));
         }},
        {"Undo Delete channel 1 data",
         [](UiWindow& ui) {
             ui.cell(ReceFre, 0).click(Qt::RightButton);
             ui.trigger("mnuChannelData");
             ui.find<QMenu>(QStringLiteral("mnuDelAllData"))->close();
         }},
        {"Undo Delete all channels data",
         [](UiWindow& ui) {
             ui.prompts().answers = {true};
             ui.find<QCheckBox>(QStringLiteral("chkDeteChanData"))->click();
         }},
        {"Undo Change function settings", [](UiWindow& ui) { ui.pick(ui.list("cboSqlSel"), 7); }},
        {"Undo Change model",
         [](UiWindow& ui) {
             ui.prompts().answers = {true};
             ui.pick(ui.list("cboTypeSel"), Model136);
         }},
        {"Undo Paste 2 channels",
         [](UiWindow& ui) {
             selectRows(ui, {0, 1});
             ui.trigger("mnuCopy");
             selectRows(ui, {6});
             ui.trigger("mnuPaste");
         }},
        {"Undo Cut 1 channel",
         [](UiWindow& ui) {
             selectRows(ui, {1});
             ui.trigger("mnuCut");
         }},
        {"Undo Delete 2 channels",
         [](UiWindow& ui) {
             selectRows(ui, {0, 1});
             ui.trigger("mnuDelete");
         }},
        {"Undo Move 2 channels down",
         [](UiWindow& ui) {
             selectRows(ui, {0, 1});
             ui.trigger("mnuMoveDown");
         }},
        {"Undo Insert empty channel 1",
         [](UiWindow& ui) {
             selectRows(ui, {0});
             ui.trigger("mnuInsert");
         }},
        {"Undo Delete and shift up 1 channel",
         [](UiWindow& ui) {
             selectRows(ui, {0});
             ui.trigger("mnuDeleteShift");
         }},
        {"Undo New file",
         [](UiWindow& ui) {
             ui.prompts().answers = {true};
             ui.trigger("mnuFileNew");
         }},
        {"Undo Open file",
         [savedFile](UiWindow& ui) {
             ui.files().answers = {savedFile};
             ui.trigger("mnuFileOpen");
         }},
        {"Undo Read from radio", [](UiWindow& ui) { runSession(ui, "mnuReadFre"); }},
    };
}

} // namespace

class EditingTest : public QObject {
    Q_OBJECT

  private slots:
    void everyKindOfStepUndoesAndRedoes();
    void historyIsToldInTheLanguageInForce();
    void modifiedMarkFollowsTheSavedState();
    void copyGivesASpreadsheetBlockThatPastesBack();
    void badRowsPasteNothingAndAreListed();
    void mouseAndKeysSelectRows();
    void movesAndDragsKeepTheChannelsWhole();
    void insertAsksWhenChannel16WouldBeLost();
    void editKeysInTheGridActOnRows();
};

void EditingTest::everyKindOfStepUndoesAndRedoes() {
    // An image of two channels on another model, for Open to bring in.
    QTemporaryDir folder;
    const QString savedFile = folder.filePath(QStringLiteral("other.dat"));
    {
        UiWindow source({.model = Model136});
        source.commit(QStringLiteral("150"), QStringLiteral("151"));
        source.files().answers = {savedFile};
        source.trigger("mnuFileSaveAs");
    }
    for (const EditStep& step : everyKindOfStep(savedFile)) {
        FakeRadio radio;
        UiWindow ui({.line = &radio.line});
        fillTwoChannels(ui);
        const DocumentState before = state(ui);
        step.act(ui);
        const DocumentState after = state(ui);
        QVERIFY2(after != before, step.undoText);
        QCOMPARE(actionText(ui, "mnuUndo"), QString::fromLatin1(step.undoText));

        ui.trigger("mnuUndo");
        QVERIFY2(state(ui) == before, step.undoText);
        QVERIFY(ui.find<QAction>(QStringLiteral("mnuRedo"))->isEnabled());
        ui.trigger("mnuRedo");
        QVERIFY2(state(ui) == after, step.undoText);
        // The grid and the editor show what the history brought back.
        const ChannelRow& first = ui.channels()[0];
        QCOMPARE(ui.cell(ReceFre, 0).text().isEmpty(), !isChannelInUse(first));
    }
}

void EditingTest::historyIsToldInTheLanguageInForce() {
    UiWindow ui({.language = kChinese});
    fillTwoChannels(ui);
    selectRows(ui, {0, 1});
    ui.trigger("mnuCopy");
    selectRows(ui, {4});
    ui.trigger("mnuPaste");
    QCOMPARE(actionText(ui, "mnuUndo"), QStringLiteral("撤销 粘贴 2 个信道"));
    ui.trigger("mnuUndo");
    QCOMPARE(actionText(ui, "mnuRedo"), QStringLiteral("重做 粘贴 2 个信道"));
    ui.trigger("mnuLangSel1");
    QCOMPARE(actionText(ui, "mnuUndo"), QStringLiteral("Undo Edit channel 2"));
    QCOMPARE(actionText(ui, "mnuRedo"), QStringLiteral("Redo Paste 2 channels"));

    UiWindow fresh;
    QCOMPARE(actionText(fresh, "mnuUndo"), QStringLiteral("Undo"));
    QVERIFY(!fresh.find<QAction>(QStringLiteral("mnuUndo"))->isEnabled());
}

// The window's title keeps its text; the title bar shows the mark.
void EditingTest::modifiedMarkFollowsTheSavedState() {
    UiWindow ui;
    const QString title = QStringLiteral("Norvel Radio Programming Software V1.0");
    const auto shownTitle = [&ui] { return ui.window().windowHandle()->title(); };
    QCOMPARE(shownTitle(), title);
    ui.commit(QStringLiteral("455"), QString());
    QVERIFY(ui.document().isModified());
    QCOMPARE(shownTitle(), title + QStringLiteral(" *"));
    QCOMPARE(ui.window().windowTitle(), title);
    ui.trigger("mnuUndo");
    QVERIFY(!ui.document().isModified());
    QCOMPARE(shownTitle(), title);
    ui.trigger("mnuRedo");
    ui.prompts().answers = {true};
    ui.trigger("mnuFileSave");
    QVERIFY(!ui.document().isModified());
    ui.trigger("mnuUndo");
    QVERIFY(ui.document().isModified());
    ui.trigger("mnuRedo");
    QCOMPARE(shownTitle(), title);
}

void EditingTest::copyGivesASpreadsheetBlockThatPastesBack() {
    UiWindow ui;
    fillTwoChannels(ui);
    selectRows(ui, {0, 1});
    ui.trigger("mnuCopy");
    const QString tone = ui.list("cboReceQTSel")->itemText(12);
    QCOMPARE(
        QApplication::clipboard()->text(),
        QStringLiteral("455.01250\t460.50000\t%1\tNone\tYes\n462.56250\t\tNone\t\tNo\n").arg(tone));

    // What a spreadsheet gives back: the same block as plain text, with its own line ends.
    setClipboardText(QApplication::clipboard()->text().replace('\n', QStringLiteral("\r\n")));
    selectRows(ui, {9});
    ui.trigger("mnuPaste");
    QCOMPARE(ui.channels()[9], ui.channels()[0]);
    QCOMPARE(ui.channels()[10], ui.channels()[1]);
    QCOMPARE(ui.window().channelGrid().selectedRows(), ChannelRows({9, 10}));
    QCOMPARE(ui.cell(ReceQT, 9).text(), tone);
    QVERIFY(ui.prompts().shown.isEmpty());
}

void EditingTest::badRowsPasteNothingAndAreListed() {
    UiWindow ui({.overFreFont = false});
    fillTwoChannels(ui);
    const DocumentState before = state(ui);
    const QString undoBefore = actionText(ui, "mnuUndo");
    setClipboardText(QStringLiteral("455\t\tNone\n480.0\t\tNone\n455.00625\n"));
    selectRows(ui, {3});
    ui.trigger("mnuPaste");

    QVERIFY(state(ui) == before);
    QCOMPARE(actionText(ui, "mnuUndo"), undoBefore);
    QCOMPARE(ui.prompts().shown.size(), 1);
    const QString message = ui.prompts().shown[0].text;
    QCOMPARE(message.count(QLatin1Char('\n')), 2);
    QVERIFY2(message.contains(QStringLiteral("Row 2")) && message.contains(QStringLiteral("Row 3")),
             qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("Row 1")), qPrintable(message));
}

void EditingTest::mouseAndKeysSelectRows() {
    UiWindow ui;
    ChannelGridView& grid = ui.window().channelGrid();
    clickCell(ui, 2);
    QCOMPARE(grid.selectedRows(), ChannelRows({2}));
    QCOMPARE(ui.window().editor().currentChannel(), 2);
    clickCell(ui, 5, Qt::ShiftModifier);
    QCOMPARE(grid.selectedRows(), ChannelRows({2, 3, 4, 5}));
    clickCell(ui, 3, Qt::ControlModifier);
    QCOMPARE(grid.selectedRows(), ChannelRows({2, 4, 5}));
    clickCell(ui, 8, Qt::ControlModifier);
    QCOMPARE(grid.selectedRows(), ChannelRows({2, 4, 5, 8}));

    clickCell(ui, 6);
    QTest::keyClick(ui.grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(ui.grid(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid.selectedRows(), ChannelRows({6, 7, 8}));
    QTest::keyClick(ui.grid(), Qt::Key_Up);
    QCOMPARE(grid.selectedRows(), ChannelRows({7}));
    QCOMPARE(ui.window().editor().currentChannel(), 7);
}

void EditingTest::movesAndDragsKeepTheChannelsWhole() {
    UiWindow ui;
    fillTwoChannels(ui);
    const ChannelRow first = ui.channels()[0];
    const ChannelRow second = ui.channels()[1];

    selectRows(ui, {0, 1});
    ui.trigger("mnuMoveDown");
    ui.trigger("mnuMoveDown");
    QCOMPARE(ui.channels()[2], first);
    QCOMPARE(ui.channels()[3], second);
    QVERIFY(!isChannelInUse(ui.channels()[0]));
    QCOMPARE(ui.window().channelGrid().selectedRows(), ChannelRows({2, 3}));
    QCOMPARE(ui.cell(ReceFre, 2).text(), QStringLiteral("455.01250"));
    ui.trigger("mnuMoveUp");
    QCOMPARE(ui.channels()[1], first);

    // Channel 2 (now holding the first) dropped on the middle of channel 7: below it.
    selectRows(ui, {});
    const GridCell from = ui.cell(TransFre, 1);
    const GridCell over = ui.cell(TransFre, 6);
    sendMouse(from, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    sendMouse(over, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    sendMouse(over, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(ui.channels()[6], first);
    QCOMPARE(ui.channels()[1], second);
    QCOMPARE(actionText(ui, "mnuUndo"), QStringLiteral("Undo Move 1 channel"));
    ui.trigger("mnuUndo");
    QCOMPARE(ui.channels()[1], first);
}

void EditingTest::insertAsksWhenChannel16WouldBeLost() {
    UiWindow ui;
    fillTwoChannels(ui);
    selectRows(ui, {0});
    ui.trigger("mnuInsert");
    QVERIFY(ui.prompts().shown.isEmpty());
    QVERIFY(!isChannelInUse(ui.channels()[0]));
    QCOMPARE(ui.channels()[1][ReceFre], 455.0125);

    ui.pickChannel(15);
    ui.commit(QStringLiteral("470"), QString());
    selectRows(ui, {0});
    ui.prompts().answers = {false};
    const ChannelTable kept = ui.channels();
    ui.trigger("mnuInsert");
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.channels(), kept);
    ui.prompts().answers = {true};
    ui.trigger("mnuInsert");
    QVERIFY(!isChannelInUse(ui.channels()[15]));
    QCOMPARE(ui.channels()[2][ReceFre], 455.0125);

    selectRows(ui, {0, 1});
    ui.trigger("mnuDeleteShift");
    QCOMPARE(ui.channels()[0][ReceFre], 455.0125);
    QCOMPARE(ui.channels()[1][ReceFre], 462.5625);
}

// In the grid the editing keys act on the rows; in a frequency box they edit its text.
void EditingTest::editKeysInTheGridActOnRows() {
    UiWindow ui;
    fillTwoChannels(ui);
    clickCell(ui, 0);
    QTest::keyClick(ui.grid(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(ui.window().channelGrid().selectedRows().size(), std::size_t(kChannelCount));
    clickCell(ui, 1);
    QTest::keyClick(ui.grid(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(
        QStringLiteral("application/x-norvel-channels")));
    QTest::keyClick(ui.grid(), Qt::Key_Delete);
    QVERIFY(!isChannelInUse(ui.channels()[1]));
    QTest::keyClick(ui.grid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(isChannelInUse(ui.channels()[1]));

    ui.typeInto(ui.receive(), QStringLiteral("4567"));
    QTest::keyClick(ui.receive(), Qt::Key_Left);
    QTest::keyClick(ui.receive(), Qt::Key_Delete);
    QCOMPARE(ui.receive()->text(), QStringLiteral("456"));
    QVERIFY(isChannelInUse(ui.channels()[1]));
}

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
