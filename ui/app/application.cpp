#include "ui/app/application.h"

#include "config/switch_setting.h"
#include "ui/app/language_switch.h"
#include "ui/app/start_up.h"
#include "ui/commands/help_topic.h"
#include "ui/dialogs/frm_about_soft.h"
#include "ui/seams/message_box_prompter.h"

#include <QAction>

namespace norvel {

Application::Application(const QString& programFolder, ApplicationSeams seams)
    : programFolder_(preparedProgramFolder(programFolder)), seams_(std::move(seams)),
      messages_(settings_, seams_.prompter ? std::move(seams_.prompter)
                                           : std::make_unique<MessageBoxPrompter>(
                                                 [this]() -> QWidget* { return &window_; })),
      document_(messages_), store_(settings_, document_, programFolder_, messages_),
      window_(document_, settings_, messages_, store_),
      chooser_(seams_.chooser ? std::move(seams_.chooser)
                              : std::make_unique<QtFileChooser>(&window_)),
      unsaved_(document_, settings_), loader_(document_, settings_, messages_, store_),
      comparison_(document_, settings_, messages_, store_, *seams_.dialogs, &window_),
      files_(document_, settings_, messages_, store_, window_.editor(), window_.commandBars(),
             loader_, *chooser_, unsaved_, programFolder_),
      radio_(document_, settings_, messages_, store_, window_.status(), *seams_.dialogs, &window_,
             loader_, comparison_, *seams_.line, *seams_.ports, unsaved_, programFolder_),
      shutDown_(window_, messages_, unsaved_, store_, programFolder_, seams_.endProgram),
      edit_(document_, settings_, messages_, window_.commandBars(), window_.channelGrid(),
            window_.gridMenu(), window_.editor()),
      exchange_(document_, settings_, messages_, window_.status(), *seams_.dialogs, &window_,
                comparison_, *chooser_, programFolder_),
      print_(document_, settings_, messages_, *seams_.dialogs, &window_, *chooser_, programFolder_),
      supportReport_(document_, settings_, messages_, *chooser_, radio_, programFolder_),
      writeSeveral_(settings_, messages_, *seams_.dialogs, &window_, *chooser_, radio_,
                    programFolder_),
      plans_(document_, settings_, messages_, *seams_.dialogs, &window_, window_.channelGrid(),
             window_.editor(), window_.status(), store_, programFolder_),
      theme_(settings_, window_, store_) {
    QObject::connect(&window_, &frmMain::textsApplied, &edit_, &EditCommands::retextHistory);
    connectCommands();
    connectHistorySaves();
}

void Application::startUp(std::optional<int> language) {
    StartUp(window_, settings_, document_, store_, *seams_.dialogs, programFolder_).run(language);
    radio_.port().showLoaded();
    settings_.checkModelBeforeWrite = loadSwitchSetting(store_.configFile(), kCheckModelKey);
    window_.commandBars().action(Command::CheckModel)->setChecked(settings_.checkModelBeforeWrite);
    settings_.verifyAfterWrite = loadSwitchSetting(store_.configFile(), kVerifyWriteKey);
    window_.commandBars().action(Command::VerifyWrite)->setChecked(settings_.verifyAfterWrite);
    plans_.loadOptions(window_.commandBars());
    theme_.load();
    unsaved_.markKept();
    store_.startUpDone();
}

void Application::connectCommands() {
    CommandBars& bars = window_.commandBars();
    QObject* context = &window_;
    bars.onCommand(Command::NewFile, context, [this] { files_.NewFile(); });
    bars.onCommand(Command::OpenFile, context, [this] { files_.OpenFile(); });
    bars.onCommand(Command::SaveFile, context, [this] { files_.SaveFile(); });
    bars.onCommand(Command::SaveAsFile, context, [this] { files_.SaveAsFile(); });
    bars.onCommand(Command::Exit, context, [this] { shutDown_.mnuExit_Click(); });
    bars.onCommand(Command::ReadFre, context, [this] { radio_.mnuReadFre_Click(); });
    // The check of the programming, when it is on, comes before anything of a write.
    bars.onCommand(Command::WriteFre, context, [this] {
        if (plans_.checkBeforeWrite())
            radio_.mnuWriteFre_Click();
    });
    bars.onCommand(Command::WriteSeveral, context, [this] {
        if (plans_.checkBeforeWrite())
            writeSeveral_.mnuWriteSeveral_Click();
    });
    bars.onCommand(Command::Communicate, context, [this] { radio_.mnuCommunicate_Click(); });
    bars.onCommand(Command::CompareRadio, context, [this] { radio_.mnuCompareRadio_Click(); });
    bars.onCommand(Command::CheckModel, context, [this] { mnuCheckModel_Click(); });
    bars.onCommand(Command::VerifyWrite, context, [this] { mnuVerifyWrite_Click(); });
    plans_.connectCommands(bars);
    const std::pair<Command, Theme> themeCommands[] = {
        {Command::ThemeSystem, Theme::System},
        {Command::ThemeLight, Theme::Light},
        {Command::ThemeDark, Theme::Dark},
        {Command::ThemeHighContrast, Theme::HighContrast}};
    for (const auto& [command, theme] : themeCommands)
        bars.onCommand(command, context, [this, theme = theme] { theme_.choose(theme); });
    bars.onCommand(Command::Import, context, [this] { exchange_.mnuImport_Click(); });
    bars.onCommand(Command::Export, context, [this] { exchange_.mnuExport_Click(); });
    bars.onCommand(Command::CompareFile, context, [this] { exchange_.mnuCompareFile_Click(); });
    bars.onCommand(Command::Print, context, [this] { print_.mnuPrint_Click(); });
    bars.onCommand(Command::PrintPreview, context, [this] { print_.mnuPrintPreview_Click(); });
    bars.onCommand(Command::ExportPdf, context, [this] { print_.mnuExportPdf_Click(); });
    bars.onCommand(Command::HelpTopic, context, [this] {
        Help(messages_, messages_.textLanguage(), programFolder_, *seams_.opener);
    });
    bars.onCommand(Command::AboutSoft, context, [this] { mnuAboutSoft_Click(); });
    bars.onCommand(Command::SupportReport, context,
                   [this] { supportReport_.mnuSupportReport_Click(); });
    for (const auto& choice :
         {std::pair{Command::LangSel0, kChinese}, std::pair{Command::LangSel1, kEnglish}}) {
        bars.onCommand(choice.first, context, [this, language = choice.second] {
            switchLanguage(language, settings_, window_.commandBars(), store_,
                           [this] { window_.InitInterFace(); });
        });
    }
    for (int index = 0; index < kRecentFileEntries; ++index) {
        QObject::connect(bars.recentFile(index), &QAction::triggered, context,
                         [this, index] { files_.mnuRecentFile_Click(index); });
    }
}

// What the history brings back is stored as a change of the user's would be.
void Application::connectHistorySaves() {
    QObject::connect(&document_, &ProgrammingDocument::programmingChanged, &document_,
                     [this](const Programming& before, ChangeCause cause) {
                         if (cause == ChangeCause::History &&
                             before.model != document_.programming().model)
                             store_.saveSettings();
                     });
    QObject::connect(&document_, &ProgrammingDocument::filePathChanged, &document_,
                     [this](ChangeCause cause) {
                         if (cause == ChangeCause::History)
                             store_.saveSettings();
                     });
}

void Application::mnuCheckModel_Click() {
    settings_.checkModelBeforeWrite =
        window_.commandBars().action(Command::CheckModel)->isChecked();
    store_.saveSwitch(kCheckModelKey, settings_.checkModelBeforeWrite);
}

void Application::mnuVerifyWrite_Click() {
    settings_.verifyAfterWrite = window_.commandBars().action(Command::VerifyWrite)->isChecked();
    store_.saveSwitch(kVerifyWriteKey, settings_.verifyAfterWrite);
}

void Application::mnuAboutSoft_Click() {
    frmAboutSoft box(messages_.textLanguage(), settings_.titles, &window_);
    seams_.dialogs->run(box);
}

} // namespace norvel
