#include "ui/commands/exchange_commands.h"

#include "core/data_file.h"
#include "ui/commands/compare_programmings.h"
#include "ui/commands/exchange_files.h"
#include "ui/commands/file_dialogs.h"
#include "ui/dialogs/frm_import_report.h"
#include "ui/seams/file_chooser.h"
#include "ui/window/frm_main.h"

#include <QFileInfo>

namespace norvel {

ExchangeCommands::ExchangeCommands(frmMain& window, FileChooser& chooser, QString programFolder)
    : window_(window), chooser_(chooser), programFolder_(std::move(programFolder)) {}

QString ExchangeCommands::startFolder() const {
    return dialogStartFolder(window_.document().filePath(), programFolder_);
}

// The list's channels go with the model and radio-wide settings in force; the report
// tells what the radio cannot hold before anything changes.
void ExchangeCommands::mnuImport_Click() {
    const int language = window_.settings().language;
    const QString path = chooser_.chooseFileToOpen({importFilter(language), startFolder(), {}});
    if (path.isEmpty())
        return;
    const CsvFileImport read = readCsvFile(path, window_.settings().catalogue,
                                           {window_.document().programming(), false}, language);
    if (!read.outcome.ok) {
        window_.messages().inform(read.outcome.message, PromptIcon::Critical);
        return;
    }
    frmImportReport report(read.import, QFileInfo(path).fileName(), language,
                           window_.settings().colours.full, &window_);
    if (window_.dialogRunner().run(report) == QDialog::Accepted && read.import.programming)
        window_.document().change({TextId::gstrStepImport}, *read.import.programming);
}

void ExchangeCommands::mnuExport_Click() {
    const int language = window_.settings().language;
    const QString path =
        chooser_.chooseFileToSave({exportFilter(language), startFolder(), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    const FileOutcome outcome = writeExportFile(path, window_.document().programming(),
                                                window_.settings().catalogue, language);
    if (!outcome.message.isEmpty())
        window_.messages().inform(outcome.message,
                                  outcome.ok ? PromptIcon::Exclamation : PromptIcon::Critical);
}

void ExchangeCommands::mnuCompareFile_Click() {
    const QString path = chooser_.chooseFileToOpen({kDataFileFilter, startFolder(), {}});
    if (path.isEmpty())
        return;
    RadioImage image;
    if (readDataFile(QFileInfo(path).filesystemFilePath(), image) != DataFileError::None) {
        window_.messages().inform(TextId::gstrMsgFileType, PromptIcon::Critical);
        return;
    }
    compareWithWindow(window_, decodeAside(window_, image), QFileInfo(path).fileName());
}

} // namespace norvel
