#include "ui/commands/print_commands.h"

#include "ui/commands/file_dialogs.h"
#include "ui/print/sheet_output.h"
#include "ui/print/window_sheet.h"
#include "ui/seams/file_chooser.h"
#include "ui/window/frm_main.h"

namespace norvel {

PrintCommands::PrintCommands(frmMain& window, FileChooser& chooser, QString programFolder)
    : window_(window), chooser_(chooser), programFolder_(std::move(programFolder)) {}

void PrintCommands::mnuPrint_Click() {
    const FileOutcome outcome =
        printChannelSheet(windowChannelSheet(window_), window_.dialogRunner(), &window_);
    if (!outcome.ok)
        window_.messages().inform(outcome.message, PromptIcon::Critical);
}

void PrintCommands::mnuPrintPreview_Click() {
    previewChannelSheet(windowChannelSheet(window_), window_.dialogRunner(), &window_);
}

void PrintCommands::mnuExportPdf_Click() {
    const QString path = chooser_.chooseFileToSave(
        {pdfFilter(window_.settings().language),
         dialogStartFolder(window_.document().filePath(), programFolder_), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    const FileOutcome outcome = exportChannelSheetPdf(windowChannelSheet(window_), path);
    if (!outcome.ok)
        window_.messages().inform(outcome.message, PromptIcon::Critical);
}

} // namespace norvel
