#include "ui/commands/print_commands.h"

#include "ui/commands/file_dialogs.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/print/sheet_output.h"
#include "ui/print/window_sheet.h"
#include "ui/seams/file_chooser.h"

#include <QWidget>

namespace norvel {

PrintCommands::PrintCommands(const ProgrammingDocument& document, const WindowSettings& settings,
                             Messenger& messages, DialogRunner& dialogs, QWidget* window,
                             FileChooser& chooser, QString programFolder)
    : document_(document), settings_(settings), messages_(messages), dialogs_(dialogs),
      window_(window), chooser_(chooser), programFolder_(std::move(programFolder)) {}

ChannelSheet PrintCommands::sheet() const {
    return windowChannelSheet(document_, settings_, messages_.textLanguage(),
                              window_->windowTitle());
}

void PrintCommands::mnuPrint_Click() {
    const FileOutcome outcome = printChannelSheet(sheet(), dialogs_, window_);
    if (!outcome.ok)
        messages_.inform(outcome.message, PromptIcon::Critical);
}

void PrintCommands::mnuPrintPreview_Click() {
    previewChannelSheet(sheet(), dialogs_, window_);
}

void PrintCommands::mnuExportPdf_Click() {
    const QString path = chooser_.chooseFileToSave(
        {pdfFilter(messages_.textLanguage()),
         dialogStartFolder(document_.filePath(), programFolder_), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    const FileOutcome outcome = exportChannelSheetPdf(sheet(), path);
    if (!outcome.ok)
        messages_.inform(outcome.message, PromptIcon::Critical);
}

} // namespace norvel
