#include "radio_steps.h"
#include "ui_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace norvel;
using namespace norvel::test;

namespace {

// Two rows the radio holds, one outside the 450-470 MHz band of the test model.
constexpr char kChannelList[] =
    "# exported for the yard\n"
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "Mode\n"
    "1,Yard,451.250000,,0.000000,,88.5,88.5,023,NN,NFM\n"
    "2,Gate,452.500000,+,5.000000,Tone,88.5,88.5,023,NN,NFM\n"
    "3,Air,480.000000,,0.000000,,88.5,88.5,023,NN,NFM\n";

QString undoText(UiWindow& ui) {
    return ui.find<QAction>(QStringLiteral("mnuUndo"))->text();
}

QTreeWidget* tree(QDialog& dialog, const char* name) {
    return dialog.findChild<QTreeWidget*>(QString::fromLatin1(name));
}

void click(QDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Selects the rows of the compare dialog whose text holds `text`, then takes them.
std::function<void(QDialog&)> takeDifferences(const QString& text, int* listed) {
    return [text, listed](QDialog& dialog) {
        QTreeWidget* differences = tree(dialog, "lstDifferences");
        *listed = differences->topLevelItemCount();
        for (int row = 0; row < differences->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = differences->topLevelItem(row);
            const QString line = item->text(0) + '\t' + item->text(1);
            item->setSelected(line.contains(text));
        }
        click(dialog, "cmdTakeOther");
    };
}

} // namespace

class ExchangeCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void importShowsItsReportFirst();
    void comparisonWithAFileTakesChosenValues();
    void comparisonWithTheRadioLeavesTheWindowAlone();
    void exportedPdfHoldsTheChannels();
    void exportWritesTheListThatImportReads();
};

void ExchangeCommandsTest::importShowsItsReportFirst() {
    UiWindow ui;
    ui.commit(QStringLiteral("460"), QString());
    const ChannelTable before = ui.channels();
    const QString file = QDir(ui.home()).filePath(QStringLiteral("yard.csv"));
    writeTextFile(file, kChannelList);

    int reportRows = 0;
    ui.files().answers = {file};
    ui.dialogs().steps = {[&reportRows](QDialog& report) {
        reportRows = tree(report, "grdImportReport")->topLevelItemCount();
        click(report, "cmdCancel");
    }};
    ui.trigger("mnuImport");
    QCOMPARE(ui.dialogs().shown, QStringList({"frmImportReport"}));
    QVERIFY(reportRows >= 1);
    QCOMPARE(ui.channels(), before);

    ui.files().answers = {file};
    ui.dialogs().steps = {[](QDialog& report) { click(report, "cmdApply"); }};
    ui.trigger("mnuImport");
    QCOMPARE(ui.channels()[0][ReceFre], 451.25);
    QCOMPARE(ui.channels()[1][TransFre], 457.5);
    QVERIFY(!isChannelInUse(ui.channels()[2]));
    QCOMPARE(ui.cell(ReceFre, 1).text(), QStringLiteral("452.50000"));
    QCOMPARE(undoText(ui), QStringLiteral("Undo Import channel list"));
    ui.trigger("mnuUndo");
    QCOMPARE(ui.channels(), before);
}

void ExchangeCommandsTest::comparisonWithAFileTakesChosenValues() {
    UiWindow ui;
    ui.commit(QStringLiteral("455"), QStringLiteral("456"));
    const QString file = QDir(ui.home()).filePath(QStringLiteral("fleet.dat"));
    ui.files().answers = {file};
    ui.trigger("mnuFileSaveAs");
    ui.pick(ui.list("cboSqlSel"), 8);
    ui.commit(QStringLiteral("451"), QStringLiteral("452"));
    const Programming edited = ui.document().programming();

    int listed = 0;
    ui.files().answers = {file};
    ui.dialogs().steps = {takeDifferences(QStringLiteral("TX Freq."), &listed)};
    ui.trigger("mnuCompareFile");
    QCOMPARE(listed, 3); // the squelch, and both frequencies of channel 1
    QCOMPARE(ui.channels()[0][TransFre], 456.0);
    QCOMPARE(ui.channels()[0][ReceFre], 451.0);
    QCOMPARE(ui.list("cboSqlSel")->currentIndex(), 8);
    QCOMPARE(undoText(ui), QStringLiteral("Undo Take 1 difference"));
    ui.trigger("mnuUndo");
    QVERIFY(ui.document().programming() == edited);
}

// The radio is read as Read reads it, into a copy: only taking a value changes the window.
void ExchangeCommandsTest::comparisonWithTheRadioLeavesTheWindowAlone() {
    FakeRadio radio;
    UiWindow ui({.line = &radio.line});
    ui.commit(QStringLiteral("455"), QStringLiteral("456"));
    runSession(ui, "Write");
    ui.commit(QStringLiteral("458"), QStringLiteral("456"));
    const Programming edited = ui.document().programming();

    SessionSeen read;
    int listed = 0;
    Programming whileComparing;
    ui.dialogs().steps = {pressReadWrite(read), [&](QDialog& dialog) {
                              whileComparing = ui.document().programming();
                              takeDifferences(QStringLiteral("RX Freq."), &listed)(dialog);
                          }};
    ui.trigger("mnuCompareRadio");
    QCOMPARE(ui.dialogs().shown.mid(ui.dialogs().shown.size() - 2),
             QStringList({"frmCommun", "frmCompare"}));
    QCOMPARE(read.button, QStringLiteral("&Read"));
    QVERIFY(whileComparing == edited);
    QCOMPARE(listed, 1);
    QCOMPARE(ui.channels()[0][ReceFre], 455.0);
    QCOMPARE(QDir(ui.home() + QStringLiteral("/Backups")).entryList({"read-*.dat"}).size(), 1);
}

void ExchangeCommandsTest::exportedPdfHoldsTheChannels() {
    UiWindow ui({.language = kChinese});
    ui.commit(QStringLiteral("455.0125"), QStringLiteral("460.5"));
    ui.pickChannel(9);
    ui.commit(QStringLiteral("462.5625"), QString());
    const QString pdf = QDir(ui.home()).filePath(QStringLiteral("sheet.pdf"));
    ui.files().answers = {pdf};
    ui.trigger("mnuExportPdf");
    QVERIFY(ui.prompts().shown.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (const std::optional<QString> text = pdfText(pdf)) {
        for (const char* expected : {"455.01250", "460.50000", "462.56250", "NV-450", "450-470MHz",
                                     "信道信息", "接收频率"})
            QVERIFY2(text->contains(QString::fromUtf8(expected)), expected);
    }

    ui.dialogs().steps = {[](QDialog& preview) { preview.reject(); }};
    ui.trigger("mnuPrintPreview");
    QCOMPARE(ui.dialogs().shown.last(), QStringLiteral("frmPrintPreview"));
}

void ExchangeCommandsTest::exportWritesTheListThatImportReads() {
    UiWindow ui;
    ui.commit(QStringLiteral("455.0125"), QStringLiteral("460.5"));
    ui.pickChannel(3);
    ui.commit(QStringLiteral("462.5625"), QString());
    const ChannelTable exported = ui.channels();
    const QString csv = QDir(ui.home()).filePath(QStringLiteral("list.csv"));
    ui.files().answers = {csv};
    ui.trigger("mnuExport");
    QVERIFY(readFileBytes(csv).startsWith("Location,Name,Frequency"));

    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");
    ui.files().answers = {csv};
    ui.dialogs().steps = {[](QDialog& report) { click(report, "cmdApply"); }};
    ui.trigger("mnuImport");
    QCOMPARE(ui.channels(), exported);

    const QString json = QDir(ui.home()).filePath(QStringLiteral("list.json"));
    ui.files().answers = {json};
    ui.trigger("mnuExport");
    QVERIFY(readFileBytes(json).trimmed().startsWith('{'));
}

QTEST_MAIN(ExchangeCommandsTest)
#include "exchange_commands_test.moc"
