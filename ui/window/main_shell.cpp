#include "ui/window/main_shell.h"

#include "config/model_check_setting.h"
#include "config/program_folder.h"
#include "config/switch_setting.h"
#include "ui/commands/help_topic.h"
#include "ui/dialogs/frm_about_soft.h"
#include "ui/window/frm_main.h"
#include "ui/window/language_switch.h"
#include "ui/window/settings_file_store.h"
#include "ui/window/start_up.h"

#include <QAction>

namespace norvel {

MainShell::MainShell(frmMain& window, const QString& programFolder, ShellSeams seams)
    : window_(window), programFolder_(preparedProgramFolder(programFolder)),
      seams_(std::move(seams)), settingsReport_(window.messages(), configFilePath()),
      unsaved_(window.document(), window.settings()),
      loader_(window.document(), window.settings(), window.messages(), window.settingsStore()),
      comparison_(window.document(), window.settings(), window.messages(), window.settingsStore(),
                  window.dialogRunner(), &window),
      files_(window.document(), window.settings(), window.messages(), window.settingsStore(),
             window.status(), window.editor(), window.commandBars(), loader_, *seams_.chooser,
             unsaved_, programFolder_),
      radio_(window.document(), window.settings(), window.messages(), window.settingsStore(),
             window.status(), window.dialogRunner(), &window, loader_, comparison_, *seams_.line,
             *seams_.ports, unsaved_, programFolder_),
      shutDown_(window, window.messages(), window.settings(), unsaved_, programFolder_,
                settingsReport_, seams_.endProgram),
      edit_(window.document(), window.settings(), window.messages(), window.commandBars(),
            window.channelGrid(), window.gridMenu(), window.editor()),
      exchange_(window.document(), window.settings(), window.messages(), window.status(),
                window.dialogRunner(), &window, comparison_, *seams_.chooser, programFolder_),
      print_(window.document(), window.settings(), window.messages(), window.dialogRunner(),
             &window, *seams_.chooser, programFolder_),
      supportReport_(window.document(), window.settings(), window.messages(), *seams_.chooser,
                     radio_, programFolder_),
      writeSeveral_(window.settings(), window.messages(), window.dialogRunner(), &window,
                    *seams_.chooser, radio_, programFolder_) {
    window_.setSettingsStore(std::make_unique<SettingsFileStore>(
        window_.settings(), window_.document(), configFilePath(), settingsReport_));
    QObject::connect(&window_, &frmMain::textsApplied, &edit_, &EditCommands::retextHistory);
    connectCommands();
}

QString MainShell::configFilePath() const {
    return programPath(programFolder_, gstrConfigFile);
}

void MainShell::startUp(std::optional<int> language) {
    norvel::startUp(window_, programFolder_, settingsReport_, language);
    radio_.port().showLoaded();
    window_.settings().checkModelBeforeWrite =
        loadModelCheckSetting(PrivateProfile(configFilePath()));
    window_.commandBars()
        .action(Command::CheckModel)
        ->setChecked(window_.settings().checkModelBeforeWrite);
    window_.settings().verifyAfterWrite =
        loadSwitchSetting(PrivateProfile(configFilePath()), kVerifyWriteKey);
    window_.commandBars()
        .action(Command::VerifyWrite)
        ->setChecked(window_.settings().verifyAfterWrite);
    unsaved_.markKept();
    settingsReport_.startUpDone();
}

void MainShell::connectCommands() {
    CommandBars& bars = window_.commandBars();
    QObject* context = &window_;
    bars.onCommand(Command::NewFile, context, [this] { files_.NewFile(); });
    bars.onCommand(Command::OpenFile, context, [this] { files_.OpenFile(); });
    bars.onCommand(Command::SaveFile, context, [this] { files_.SaveFile(); });
    bars.onCommand(Command::SaveAsFile, context, [this] { files_.SaveAsFile(); });
    bars.onCommand(Command::Exit, context, [this] { shutDown_.mnuExit_Click(); });
    bars.onCommand(Command::ReadFre, context, [this] { radio_.mnuReadFre_Click(); });
    bars.onCommand(Command::WriteFre, context, [this] { radio_.mnuWriteFre_Click(); });
    bars.onCommand(Command::WriteSeveral, context,
                   [this] { writeSeveral_.mnuWriteSeveral_Click(); });
    bars.onCommand(Command::Communicate, context, [this] { radio_.mnuCommunicate_Click(); });
    bars.onCommand(Command::CompareRadio, context, [this] { radio_.mnuCompareRadio_Click(); });
    bars.onCommand(Command::CheckModel, context, [this] { mnuCheckModel_Click(); });
    bars.onCommand(Command::VerifyWrite, context, [this] { mnuVerifyWrite_Click(); });
    bars.onCommand(Command::Import, context, [this] { exchange_.mnuImport_Click(); });
    bars.onCommand(Command::Export, context, [this] { exchange_.mnuExport_Click(); });
    bars.onCommand(Command::CompareFile, context, [this] { exchange_.mnuCompareFile_Click(); });
    bars.onCommand(Command::Print, context, [this] { print_.mnuPrint_Click(); });
    bars.onCommand(Command::PrintPreview, context, [this] { print_.mnuPrintPreview_Click(); });
    bars.onCommand(Command::ExportPdf, context, [this] { print_.mnuExportPdf_Click(); });
    bars.onCommand(Command::HelpTopic, context, [this] {
        Help(window_.messages(), window_.settings().language, programFolder_, *seams_.opener);
    });
    bars.onCommand(Command::AboutSoft, context, [this] { mnuAboutSoft_Click(); });
    bars.onCommand(Command::SupportReport, context,
                   [this] { supportReport_.mnuSupportReport_Click(); });
    for (const auto& [command, language] :
         {std::pair{Command::LangSel0, kChinese}, std::pair{Command::LangSel1, kEnglish}}) {
        bars.onCommand(command, context, [this, language] {
            switchLanguage(language, window_.settings(), window_.commandBars(),
                           window_.settingsStore(), [this] { window_.InitInterFace(); });
        });
    }
    for (int index = 0; index < kRecentFileEntries; ++index) {
        QObject::connect(bars.recentFile(index), &QAction::triggered, context,
                         [this, index] { files_.mnuRecentFile_Click(index); });
    }
}

void MainShell::mnuCheckModel_Click() {
    const bool checkModel = window_.commandBars().action(Command::CheckModel)->isChecked();
    window_.settings().checkModelBeforeWrite = checkModel;
    settingsReport_.saved(saveModelCheckSetting(PrivateProfile(configFilePath()), checkModel));
}

void MainShell::mnuVerifyWrite_Click() {
    const bool verify = window_.commandBars().action(Command::VerifyWrite)->isChecked();
    window_.settings().verifyAfterWrite = verify;
    settingsReport_.saved(
        saveSwitchSetting(PrivateProfile(configFilePath()), kVerifyWriteKey, verify));
}

void MainShell::mnuAboutSoft_Click() {
    frmAboutSoft box(window_.settings().language, window_.settings().titles, &window_);
    window_.dialogRunner().run(box);
}

} // namespace norvel
