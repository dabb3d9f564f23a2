#include "core/channel_table.h"
#include "ui_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

// Colours of the configuration's defaults.
const QColor kCommittedBackground(0xE7, 0xDC, 0xCA);
const QColor kEmptyBackground(0xDF, 0xCE, 0xCA);
const QColor kRed(255, 0, 0);

ChannelRow row(std::initializer_list<double> values) {
    ChannelRow result;
    result.fill(kNotSet);
    std::copy(values.begin(), values.end(), result.begin());
    return result;
}

} // namespace

class CommitAndGridTest : public QObject {
    Q_OBJECT

  private slots:
    void commitWritesTableAndGridRow();
    void enterInReceiveBoxCommits();
    void emptyBoxesMeanNotSet();
    void committedValuesAreNormalised_data();
    void committedValuesAreNormalised();
    void outOfBandCellIsRed();
    void gridClickSelectsChannelWithoutFocus();
    void rightClickDeletesOneChannel();
    void deleteAllAsksOnlyFromCheckBox();
};

void CommitAndGridTest::commitWritesTableAndGridRow() {
    UiWindow ui;
    ui.typeInto(ui.receive(), QStringLiteral("450.0125"));
    ui.typeInto(ui.transmit(), QStringLiteral("455.5"));
    ui.pick(ui.list("cboTransQTSel"), 3);
    ui.find<QCheckBox>(QStringLiteral("chkForbidTrans"))->setChecked(true);
    ui.clickOk();

    QCOMPARE(ui.channels()[0], row({450.0125, 455.5, 0, 3, 1, 0}));
    const QString encodeText = ui.list("cboTransQTSel")->itemText(3);
    const QStringList expected = {"450.01250", "455.50000", "None", encodeText, "Yes", "No"};
    for (int field = 0; field < expected.size(); ++field) {
        QCOMPARE(ui.cell(field, 0).text(), expected[field]);
        QCOMPARE(ui.cell(field, 0).background(), kCommittedBackground);
    }
    QCOMPARE(ui.cell(ReceFre, 1).background(), kEmptyBackground);
}

void CommitAndGridTest::enterInReceiveBoxCommits() {
    UiWindow ui;
    ui.typeInto(ui.receive(), QStringLiteral("460"));
    QTest::keyClick(ui.receive(), Qt::Key_Return);
    QCOMPARE(ui.channels()[0][ReceFre], 460.0);
    QCOMPARE(ui.cell(ReceFre, 0).text(), QStringLiteral("460.00000"));
    QCOMPARE(QApplication::focusWidget(), ui.receive());

    // Enter in an open list picks the item and commits nothing.
    QComboBox* decode = ui.list("cboReceQTSel");
    ui.typeInto(ui.receive(), QStringLiteral("461"));
    decode->showPopup();
    QTest::keyClick(decode->view(), Qt::Key_Down);
    QTest::keyClick(decode->view(), Qt::Key_Return);
    QCOMPARE(decode->currentIndex(), 1);
    QCOMPARE(ui.channels()[0][ReceFre], 460.0);
}

// Position 0 ("None") and -1 (nothing selected) stay apart.
void CommitAndGridTest::emptyBoxesMeanNotSet() {
    UiWindow ui;
    ui.commit(QStringLiteral("460"), QString());
    QCOMPARE(ui.channels()[0], row({460, kNotSet, 0, kNotSet, 0, 0}));
    QVERIFY(ui.cell(TransFre, 0).text().isEmpty());
    QVERIFY(ui.cell(TransQT, 0).text().isEmpty());

    ui.commit(QStringLiteral("460"), QStringLiteral("461"));
    QCOMPARE(ui.channels()[0][TransQT], 0.0);

    ui.pick(ui.list("cboReceQTSel"), 5);
    ui.typeInto(ui.receive(), QString());
    ui.clickOk();
    QCOMPARE(ui.channels()[0], row({}));
    for (int field = 0; field < kFieldCount; ++field) {
        QVERIFY(ui.cell(field, 0).text().isEmpty());
        QCOMPARE(ui.cell(field, 0).background(), kEmptyBackground);
    }
}

void CommitAndGridTest::committedValuesAreNormalised_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("valLegal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("tie to even") << int(Model450) << true << "450.00625" << 450.0;
    QTest::newRow("446 raster") << int(Model446) << true << "446.0" << 446.00625;
    QTest::newRow("1000 unchecked") << int(Model450) << false << "1000" << 450.0;
    QTest::newRow("99 unchecked") << int(Model136) << false << "99" << 136.0;
}

void CommitAndGridTest::committedValuesAreNormalised() {
    QFETCH(int, model);
    QFETCH(bool, valLegal);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    UiWindow ui({.valLegal = valLegal, .model = model});
    ui.pasteInto(ui.receive(), typed); // Enter commits without leaving the box
    QTest::keyClick(ui.receive(), Qt::Key_Enter);
    QCOMPARE(ui.channels()[0][ReceFre], stored);
}

void CommitAndGridTest::outOfBandCellIsRed() {
    UiWindow ui;
    ui.commit(QStringLiteral("480"), QStringLiteral("460"));
    QCOMPARE(ui.channels()[0][ReceFre], 480.0);
    QCOMPARE(ui.cell(ReceFre, 0).foreground(), kRed);
    QCOMPARE(ui.cell(TransFre, 0).foreground(), QColor(Qt::black));
    // Said in words too, for a screen reader.
    QCOMPARE(ui.cell(ReceFre, 0).index.data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Out of band"));
    QVERIFY(ui.cell(TransFre, 0).index.data(Qt::AccessibleDescriptionRole).isNull());
    QCOMPARE(ui.cell(ReceFre, 0).background(), kCommittedBackground);
}

void CommitAndGridTest::gridClickSelectsChannelWithoutFocus() {
    UiWindow ui;
    ui.pickChannel(7);
    ui.commit(QStringLiteral("462.5"), QString());
    ui.pickChannel(0);
    // Found by its name alone, as any outside test finds it: row 7, column 3 is the encode
    // tone of channel 8.
    auto* grid = ui.find<QTableView>(QStringLiteral("txtChannel"));
    QVERIFY(grid);
    const GridCell cell{grid, grid->model()->index(7, TransQT)};
    cell.click();
    QCOMPARE(ui.list("cboChSel")->currentText(), QStringLiteral("8"));
    QCOMPARE(ui.find<QScrollBar>(QStringLiteral("vsbSelCH"))->value(), 8);
    QCOMPARE(ui.receive()->text(), QStringLiteral("462.50000"));
    QCOMPARE(QApplication::focusWidget(), grid);
    QVERIFY(cell.isCurrent());
}

void CommitAndGridTest::rightClickDeletesOneChannel() {
    UiWindow ui;
    for (int channel : {3, 4, 5}) {
        ui.pickChannel(channel);
        ui.commit(QString::number(451 + channel), QString());
    }
    ui.pickChannel(0);
    ui.cell(TransQT, 4).click(Qt::RightButton);
    auto* menu = ui.find<QMenu>(QStringLiteral("mnuDelAllData"));
    auto* deleteOne = ui.find<QAction>(QStringLiteral("mnuChannelData"));
    QVERIFY(menu->isVisible());
    QCOMPARE(deleteOne->text(), QStringLiteral("Delete channel 5 data"));
    QCOMPARE(ui.list("cboChSel")->currentIndex(), 4);
    deleteOne->trigger();
    menu->close();

    QCOMPARE(ui.channels()[4], row({}));
    QVERIFY(ui.cell(ReceFre, 4).text().isEmpty());
    QCOMPARE(ui.cell(ReceFre, 4).background(), kEmptyBackground);
    QVERIFY(ui.receive()->text().isEmpty());
    QCOMPARE(ui.channels()[3][ReceFre], 454.0);
    QCOMPARE(ui.channels()[5][ReceFre], 456.0);
    QVERIFY(ui.prompts().shown.isEmpty());
}

void CommitAndGridTest::deleteAllAsksOnlyFromCheckBox() {
    UiWindow ui;
    auto* clearAll = ui.find<QCheckBox>(QStringLiteral("chkDeteChanData"));
    ui.commit(QStringLiteral("455"), QString());
    ui.pickChannel(2);
    ui.commit(QStringLiteral("456"), QString());

    ui.prompts().answers = {false};
    QTest::mouseClick(clearAll, Qt::LeftButton);
    QCOMPARE(ui.prompts().shown.size(), 1);
    QCOMPARE(ui.prompts().shown[0].text, QStringLiteral("Are you sure delete all channels data？"));
    QCOMPARE(ui.prompts().shown[0].icon, PromptIcon::Question);
    QVERIFY(!clearAll->isChecked());
    QCOMPARE(ui.channels()[2][ReceFre], 456.0);

    ui.prompts().answers = {true};
    QTest::mouseClick(clearAll, Qt::LeftButton);
    QVERIFY(!clearAll->isChecked());
    for (const ChannelRow& channel : ui.channels())
        QCOMPARE(channel, row({}));
    QCOMPARE(ui.cell(ReceFre, 2).text(), QString());
    QCOMPARE(ui.cell(ReceFre, 2).background(), kEmptyBackground);
    QCOMPARE(ui.list("cboChSel")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), ui.receive());

    ui.commit(QStringLiteral("457"), QString());
    ui.cell(ReceFre, 0).click(Qt::RightButton);
    ui.find<QAction>(QStringLiteral("mnuAllData"))->trigger();
    ui.find<QMenu>(QStringLiteral("mnuDelAllData"))->close();
    QCOMPARE(ui.channels()[0], row({}));
    QCOMPARE(ui.prompts().shown.size(), 2);
}

QTEST_MAIN(CommitAndGridTest)
#include "commit_and_grid_test.moc"
