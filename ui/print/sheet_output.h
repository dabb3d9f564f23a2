#pragma once

#include "ui/kit/file_outcome.h"
#include "ui/print/channel_sheet.h"

class QPrinter;
class QWidget;

namespace norvel {

class DialogRunner;

// Writes the sheet as a one-page PDF, A4 or Letter as the user's locale measures. The text
// stays text, so the PDF can be searched. A file already at `path` is replaced only once
// the whole PDF is written.
FileOutcome exportChannelSheetPdf(const ChannelSheet& sheet, const QString& path);

// The save dialog's filter for the PDF export.
QString pdfFilter(int language);

// Prints the sheet on one page of `printer`, whatever its page size.
FileOutcome printChannelSheet(QPrinter& printer, const ChannelSheet& sheet);

// Asks for a printer with Qt's print dialog ("frmPrint"), then prints the sheet on it.
// Cancelling prints nothing and tells nothing.
FileOutcome printChannelSheet(const ChannelSheet& sheet, DialogRunner& runner,
                              QWidget* parent = nullptr);

// Shows the sheet in Qt's print preview ("frmPrintPreview"), from which the user may also
// print it. Returns the dialog's result.
int previewChannelSheet(const ChannelSheet& sheet, DialogRunner& runner, QWidget* parent = nullptr);

} // namespace norvel
