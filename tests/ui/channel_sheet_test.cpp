#include "sample_sheet.h"
#include "ui/kit/fonts.h"
#include "ui/print/sheet_output.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace norvel;
using namespace norvel::test;

namespace {

QString bare(QString label) {
    label = label.trimmed();
    if (label.endsWith(u':'))
        label.chop(1);
    return label;
}

// Everything the sheet shows, each channel on one line in the order of its columns.
void verifySheetText(const QString& text, const ChannelSheet& sheet) {
    QCOMPARE(text.count(u'\f'), 1);
    QStringList expected = {sheet.title, sheet.model, sheet.band, sheet.fileName, sheet.date};
    for (const SheetFunction& function : sheet.functions)
        expected << bare(function.label) << function.value;
    expected += sheet.headings;
    for (const QString& item : expected)
        QVERIFY2(text.contains(item), qPrintable(item));
    for (const QStringList& cells : sheet.channels) {
        QStringList pattern;
        for (const QString& cell : cells) {
            if (!cell.isEmpty())
                pattern << QRegularExpression::escape(cell);
        }
        const QRegularExpression line(
            QStringLiteral("^ *%1 *$").arg(pattern.join(QStringLiteral(" +"))),
            QRegularExpression::MultilineOption);
        QVERIFY2(text.contains(line), qPrintable(cells.join(u'|')));
    }
}

} // namespace

class ChannelSheetTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { installFontSubstitutions(); }
    void pdfHoldsTheWholeSheetAsText_data();
    void pdfHoldsTheWholeSheetAsText();
    void unwritablePdfFailsAndKeepsWhatWasThere_data();
    void unwritablePdfFailsAndKeepsWhatWasThere();
    void previewShowsOnePage();
    void printDialogPrintsOnTheChosenPrinterOrNothing();
};

void ChannelSheetTest::pdfHoldsTheWholeSheetAsText_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("pageSize"); // -1: the PDF export's own page
    QTest::newRow("English export") << kEnglish << -1;
    QTest::newRow("Chinese export") << kChinese << -1;
    QTest::newRow("English on Letter") << kEnglish << int(QPageSize::Letter);
    QTest::newRow("Chinese on A4") << kChinese << int(QPageSize::A4);
    QTest::newRow("a page too short is scaled") << kEnglish << int(QPageSize::A6);
}

void ChannelSheetTest::pdfHoldsTheWholeSheetAsText() {
    QFETCH(int, language);
    QFETCH(int, pageSize);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    const ChannelSheet sheet = sampleSheet(language);
    FileOutcome outcome;
    if (pageSize < 0) {
        outcome = exportChannelSheetPdf(sheet, path);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
        outcome = printChannelSheet(printer, sheet);
    }
    QVERIFY2(outcome.ok, qPrintable(outcome.message));
    QVERIFY(outcome.message.isEmpty());
    if (const std::optional<QString> text = pdfText(path))
        verifySheetText(*text, sheet);
}

void ChannelSheetTest::unwritablePdfFailsAndKeepsWhatWasThere_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such folder")
        << kEnglish << "missing/sheet.pdf" << false << "The PDF file %1 cannot be written: ";
    QTest::newRow("a folder") << kChinese << "folder" << false << "无法写入 PDF 文件 %1：";
    QTest::newRow("a read-only file")
        << kEnglish << "kept.pdf" << true << "The PDF file %1 cannot be written: ";
}

void ChannelSheetTest::unwritablePdfFailsAndKeepsWhatWasThere() {
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(QString, message);
    const QTemporaryDir home;
    const QString path = home.filePath(name);
    QDir(home.path()).mkdir(QStringLiteral("folder"));
    const QByteArray before("an older sheet");
    if (readOnly)
        writeTextFile(path, before);
    FileOutcome outcome;
    {
        const ReadOnlyScope scope(home.path(), readOnly ? QStringList{path} : QStringList{});
        outcome = exportChannelSheetPdf(sampleSheet(language), path);
    }
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.message.startsWith(message.arg(QDir::toNativeSeparators(path))),
             qPrintable(outcome.message));
    if (readOnly)
        QCOMPARE(readFileBytes(path), before);
    QCOMPARE(QDir(home.path()).entryList(QDir::Files),
             readOnly ? QStringList{name} : QStringList{});
}

void ChannelSheetTest::previewShowsOnePage() {
    auto script = std::make_shared<DialogScript>();
    int pages = 0;
    QString title;
    script->steps = {[&](QDialog& dialog) {
        title = dialog.windowTitle();
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        preview->updatePreview();
        pages = preview->pageCount();
        dialog.reject();
    }};
    ScriptedDialogRunner runner(script);
    QCOMPARE(previewChannelSheet(sampleSheet(kChinese), runner), int(QDialog::Rejected));
    QCOMPARE(script->shown, QStringList{QStringLiteral("frmPrintPreview")});
    QCOMPARE(title, QStringLiteral("打印预览"));
    QCOMPARE(pages, 1);
}

void ChannelSheetTest::printDialogPrintsOnTheChosenPrinterOrNothing() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    auto script = std::make_shared<DialogScript>();
    script->steps = {[&](QDialog& dialog) {
                         QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
                         QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
                         printer->setOutputFormat(QPrinter::PdfFormat);
                         printer->setOutputFileName(path);
                         dialog.done(QDialog::Accepted);
                     },
                     [](QDialog& dialog) { dialog.reject(); }};
    ScriptedDialogRunner runner(script);
    const ChannelSheet sheet = sampleSheet(kEnglish);
    QVERIFY(printChannelSheet(sheet, runner).ok);
    if (const std::optional<QString> text = pdfText(path))
        verifySheetText(*text, sheet);

    QFile::remove(path);
    const FileOutcome cancelled = printChannelSheet(sheet, runner);
    QVERIFY(cancelled.ok && cancelled.message.isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(script->shown, QStringList(2, QStringLiteral("frmPrint")));
}

QTEST_MAIN(ChannelSheetTest)
#include "channel_sheet_test.moc"
