#include "ui/commands/exchange_commands.h"

#include "core/data_file.h"
#include "ui/commands/exchange_files.h"
#include "ui/commands/file_dialogs.h"
#include "ui/commands/programming_comparison.h"
#include "ui/dialogs/frm_import_report.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"
#include "ui/seams/file_chooser.h"
#include "ui/window/status_panels.h"

#include <QFileInfo>

namespace norvel {

ExchangeCommands::ExchangeCommands(ProgrammingDocument& document, const WindowSettings& settings,
                                   Messenger& messages, StatusPanels& status, DialogRunner& dialogs,
                                   QWidget* dialogParent, ProgrammingComparison& comparison,
                                   FileChooser& chooser, QString programFolder)
    : document_(document), settings_(settings), messages_(messages), status_(status),
      dialogs_(dialogs), dialogParent_(dialogParent), comparison_(comparison), chooser_(chooser),
      programFolder_(std::move(programFolder)) {}

QString ExchangeCommands::startFolder() const {
    return dialogStartFolder(document_.filePath(), programFolder_);
}

// The list's channels go with the model and radio-wide settings in force; the report
// tells what the radio cannot hold before anything changes.
void ExchangeCommands::mnuImport_Click() {
    const int language = messages_.textLanguage();
    const QString path = chooser_.chooseFileToOpen({importFilter(language), startFolder(), {}});
    if (path.isEmpty())
        return;
    const CsvFileImport read =
        readCsvFile(path, settings_.catalogue,
                    {document_.programming(), false, settings_.pmr446Plan}, language);
    if (!read.outcome.ok) {
        messages_.inform(read.outcome.message, PromptIcon::Critical);
        return;
    }
    frmImportReport report(read.import, QFileInfo(path).fileName(), language,
                           settings_.colours.full, dialogParent_);
    if (dialogs_.run(report) == QDialog::Accepted && read.import.programming) {
        document_.change({TextId::gstrStepImport}, *read.import.programming);
        // The step's name is the outcome, shown and told to screen readers.
        status_.setOutcome(document_.history().undoText());
    }
}

void ExchangeCommands::mnuExport_Click() {
    const int language = messages_.textLanguage();
    const QString path =
        chooser_.chooseFileToSave({exportFilter(language), startFolder(), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    const FileOutcome outcome =
        writeExportFile(path, document_.programming(), settings_.catalogue, language);
    if (!outcome.message.isEmpty())
        messages_.inform(outcome.message,
                         outcome.ok ? PromptIcon::Exclamation : PromptIcon::Critical);
}

void ExchangeCommands::mnuCompareFile_Click() {
    const QString path = chooser_.chooseFileToOpen({kDataFileFilter, startFolder(), {}});
    if (path.isEmpty())
        return;
    RadioImage image;
    if (readDataFile(QFileInfo(path).filesystemFilePath(), image) != DataFileError::None) {
        messages_.inform(TextId::gstrMsgFileType, PromptIcon::Critical);
        return;
    }
    comparison_.compareWith(comparison_.decodeAside(image), QFileInfo(path).fileName());
}

} // namespace norvel
