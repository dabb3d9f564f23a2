#include "ui/print/sheet_output.h"

#include "config/qt_text.h"
#include "config/whole_file.h"
#include "ui/print/pdf_text_names.h"
#include "ui/seams/dialog_runner.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QToolBar>
#include <optional>

namespace norvel {
namespace {

constexpr qreal kPdfMarginMm = 15;

// A4 or Letter, as the user's locale measures.
QPageLayout localPageLayout() {
    const QPageSize size(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                             ? QPageSize::Letter
                             : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait,
                       QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                       QPageLayout::Millimeter);
}

QString pdfFailure(const ChannelSheet& sheet, const QString& path, const QString& reason) {
    return qtText(TextId::gstrMsgPdfFail, sheet.language)
        .arg(QDir::toNativeSeparators(path), reason);
}

// The PDF's own title, shown by viewers instead of the file name.
QString documentTitle(const ChannelSheet& sheet) {
    const QString caption = qtText(TextId::gstrSheetCaption, sheet.language);
    return sheet.fileName.isEmpty() ? caption : caption + QStringLiteral(" - ") + sheet.fileName;
}

std::optional<QByteArray> sheetPdf(const ChannelSheet& sheet, const QPageLayout& layout) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(documentTitle(sheet));
    writer.setCreator(sheet.title);
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer))
        return std::nullopt;
    paintChannelSheet(painter, sheet);
    if (!painter.end())
        return std::nullopt;
    nameSharedGlyphsByIdeographs(pdf);
    return pdf;
}

FileOutcome writePdf(const ChannelSheet& sheet, const QString& path, const QPageLayout& layout) {
    const std::optional<QByteArray> pdf = sheetPdf(sheet, layout);
    QString error = QSaveFile(path).errorString(); // what a file not yet written says
    if (!pdf || !writeWholeFile(path, *pdf, error))
        return FileOutcome::failure(pdfFailure(sheet, path, error));
    return {};
}

// Tall enough to read a portrait page whole, as Qt's own size is not.
void fitToScreen(QDialog& dialog) {
    const QRect screen = dialog.screen()->availableGeometry();
    const int height = screen.height() * 9 / 10;
    dialog.resize(std::min(screen.width(), height * 4 / 5), height);
}

// Qt's preview names neither its page box nor its zoom list: labels beside them name them,
// and its view of the pages takes the dialog's caption.
void labelPreviewControls(QPrintPreviewDialog& dialog, int language) {
    auto* zoom = dialog.findChild<QComboBox*>();
    QLineEdit* page = nullptr;
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (box->parentWidget() != zoom)
            page = box;
    const std::pair<QWidget*, TextId> labelled[] = {{page, TextId::gstrAccPreviewPage},
                                                    {zoom, TextId::gstrAccPreviewZoom}};
    for (const auto& [control, text] : labelled) {
        if (!control)
            continue;
        QWidget* holder = control->parentWidget();
        auto* label = new QLabel(qtText(text, language), holder);
        label->setBuddy(control);
        // The zoom list sits straight in the toolbar, the page box in a row of its own.
        if (auto* toolBar = qobject_cast<QToolBar*>(holder)) {
            for (QAction* action : toolBar->actions())
                if (toolBar->widgetForAction(action) == control)
                    toolBar->insertWidget(action, label);
        } else if (auto* row = holder->findChild<QHBoxLayout*>()) {
            row->insertWidget(0, label);
        }
    }
    if (auto* view = dialog.findChild<QGraphicsView*>()) {
        const QString caption = qtText(TextId::gstrPrintPreviewCaption, language);
        view->setAccessibleName(caption);
        // Its page area takes the focus too, and is the same thing to a listener.
        view->viewport()->setAccessibleName(caption);
    }
}

} // namespace

FileOutcome exportChannelSheetPdf(const ChannelSheet& sheet, const QString& path) {
    return writePdf(sheet, path, localPageLayout());
}

QString pdfFilter(int language) {
    return qtText(TextId::gstrFilterPdf, language);
}

FileOutcome printChannelSheet(QPrinter& printer, const ChannelSheet& sheet) {
    // Printing to a file writes the same PDF as the export, on the printer's page.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return writePdf(sheet, printer.outputFileName(), printer.pageLayout());
    QPainter painter;
    if (painter.begin(&printer)) {
        paintChannelSheet(painter, sheet);
        if (painter.end() && printer.printerState() != QPrinter::Error)
            return {};
    }
    return FileOutcome::failure(
        qtText(TextId::gstrMsgPrintFail, sheet.language).arg(printer.printerName()));
}

FileOutcome printChannelSheet(const ChannelSheet& sheet, DialogRunner& runner, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("frmPrint"));
    dialog.setWindowTitle(qtText(TextId::gstrPrintCaption, sheet.language));
    if (runner.run(dialog) != QDialog::Accepted)
        return {};
    return printChannelSheet(printer, sheet);
}

int previewChannelSheet(const ChannelSheet& sheet, DialogRunner& runner, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("frmPrintPreview"));
    dialog.setWindowTitle(qtText(TextId::gstrPrintPreviewCaption, sheet.language));
    labelPreviewControls(dialog, sheet.language);
    fitToScreen(dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&sheet](QPrinter* target) {
                         QPainter painter(target);
                         paintChannelSheet(painter, sheet);
                     });
    return runner.run(dialog);
}

} // namespace norvel
