#include "config/catalogue_loader.h"
#include "ui/dialogs/frm_import_report.h"
#include "ui_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace norvel;
using namespace norvel::test;

namespace {

CsvImport imported(const char* csv) {
    Programming base;
    base.model = kShippedModel450;
    return importChirpCsv(csv, shippedCatalogue(), {base, false});
}

// Line 3 is out of band, line 4 off the raster and line 5 wide where line 2 is narrow.
constexpr char kMixedFile[] = "Location,Frequency,Mode\n"
                              "1,450.0125,NFM\n"
                              "2,480,NFM\n"
                              "3,451.006,NFM\n"
                              "4,452,FM\n";

template <typename Widget> Widget* control(QDialog& dialog, const char* name) {
    return dialog.findChild<Widget*>(QLatin1String(name));
}

QStringList rowTexts(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column)
        texts.append(item->text(column));
    return texts;
}

// Runs the report through the dialog runner, clicking `button` as a user would.
int runClicking(frmImportReport& report, const char* button) {
    auto script = std::make_shared<DialogScript>();
    script->steps = {[button](QDialog& dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
    }};
    ScriptedDialogRunner runner(script);
    return runner.run(report);
}

} // namespace

class ImportReportTest : public QObject {
    Q_OBJECT

  private slots:
    void listsEachRowWithItsLineAndLocation_data();
    void listsEachRowWithItsLineAndLocation();
    void applyAcceptsAndCancelRejects();
    void fileThatCannotBeAppliedOffersOnlyClose_data();
    void fileThatCannotBeAppliedOffersOnlyClose();
    void rowsTakenAsWrittenNeedNoList();
};

void ImportReportTest::listsEachRowWithItsLineAndLocation_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<QString>("summary");
    QTest::newRow("English") << kEnglish << QStringList{"Skipped", "Changed", "Changed"}
                             << "receive frequency 480 MHz is outside the band 450-470MHz of "
                                "NV-16U2"
                             << "Channels in use after the import: 3. Rows skipped: 1. Rows "
                                "changed: 2.";
    QTest::newRow("Chinese") << kChinese << QStringList{"已跳过", "已更改", "已更改"}
                             << "接收频率 480 MHz 超出机型 NV-16U2 的频段 450-470MHz"
                             << "导入后将使用 3 个信道；跳过 1 行，更改 2 行。";
}

void ImportReportTest::listsEachRowWithItsLineAndLocation() {
    QFETCH(int, language);
    QFETCH(QStringList, results);
    QFETCH(QString, skipped);
    QFETCH(QString, summary);
    frmImportReport report(imported(kMixedFile), QStringLiteral("fleet.csv"), language, 0xCADCEC);

    QCOMPARE(report.objectName(), QStringLiteral("frmImportReport"));
    QVERIFY(control<QLabel>(report, "lblImportSource")->text().contains(u"fleet.csv"));
    auto* grid = control<QTreeWidget>(report, "grdImportReport");
    QVERIFY(!grid->isHidden());
    QCOMPARE(grid->topLevelItemCount(), 3);
    const QStringList lines = {"3", "4", "5"};
    const QStringList locations = {"2", "3", "4"};
    for (int row = 0; row < 3; ++row) {
        const QStringList texts = rowTexts(grid->topLevelItem(row));
        QCOMPARE(texts.mid(0, 3), (QStringList{lines[row], locations[row], results[row]}));
        QVERIFY(!texts[3].isEmpty());
    }
    QCOMPARE(rowTexts(grid->topLevelItem(0))[3], skipped);
    QCOMPARE(control<QLabel>(report, "lblImportSummary")->text(), summary);
    QVERIFY(!control<QPushButton>(report, "cmdApply")->isHidden());
}

void ImportReportTest::applyAcceptsAndCancelRejects() {
    const CsvImport import = imported(kMixedFile);
    frmImportReport applied(import, QStringLiteral("fleet.csv"), kEnglish, 0xCADCEC);
    QCOMPARE(runClicking(applied, "cmdApply"), int(QDialog::Accepted));
    frmImportReport cancelled(import, QStringLiteral("fleet.csv"), kEnglish, 0xCADCEC);
    QCOMPARE(runClicking(cancelled, "cmdCancel"), int(QDialog::Rejected));
}

void ImportReportTest::fileThatCannotBeAppliedOffersOnlyClose_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("summary");
    QTest::newRow("not a channel list") << QByteArray("Name,Freq\n1,446\n") << kEnglish << "Close"
                                        << "This file is not a channel list: ";
    QTest::newRow("not a channel list, in Chinese")
        << QByteArray("Name,Freq\n1,446\n") << kChinese << "关闭"
        << "该文件不是信道列表：第一个非注释行中没有 Location 和 Frequency 列";
    QTest::newRow("no row the radio holds")
        << QByteArray("Location,Frequency\n1,480\n2,150\n") << kChinese << "关闭"
        << "导入后将使用 0 个信道；跳过 2 行，更改 0 行。对讲机无法容纳";
}

void ImportReportTest::fileThatCannotBeAppliedOffersOnlyClose() {
    QFETCH(QByteArray, csv);
    QFETCH(int, language);
    QFETCH(QString, close);
    QFETCH(QString, summary);
    frmImportReport report(imported(csv.constData()), QStringLiteral("notes.csv"), language,
                           0xCADCEC);
    QVERIFY(control<QPushButton>(report, "cmdApply")->isHidden());
    QCOMPARE(control<QPushButton>(report, "cmdCancel")->text(), close);
    QVERIFY2(control<QLabel>(report, "lblImportSummary")->text().startsWith(summary),
             qPrintable(control<QLabel>(report, "lblImportSummary")->text()));
    QCOMPARE(runClicking(report, "cmdCancel"), int(QDialog::Rejected));
}

void ImportReportTest::rowsTakenAsWrittenNeedNoList() {
    frmImportReport report(imported("Location,Frequency\n1,450.0125\n2,451.25\n"),
                           QStringLiteral("clean.csv"), kEnglish, 0xCADCEC);
    QVERIFY(control<QTreeWidget>(report, "grdImportReport")->isHidden());
    QCOMPARE(control<QLabel>(report, "lblImportSummary")->text(),
             QStringLiteral("Channels in use after the import: 2. Rows skipped: 0. Rows changed: "
                            "0. Every row is taken as written."));
    QVERIFY(control<QPushButton>(report, "cmdApply")->isDefault());
}

QTEST_MAIN(ImportReportTest)
#include "import_report_test.moc"
