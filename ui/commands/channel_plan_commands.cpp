#include "ui/commands/channel_plan_commands.h"

#include "config/channel_set_library.h"
#include "config/qt_text.h"
#include "config/switch_setting.h"
#include "core/bulk_edit.h"
#include "core/channel_set_insert.h"
#include "core/programming_check.h"
#include "ui/dialogs/frm_check_programming.h"
#include "ui/dialogs/frm_insert_set.h"
#include "ui/dialogs/frm_refusal_report.h"
#include "ui/dialogs/frm_set_selected.h"
#include "ui/document/programming_document.h"
#include "ui/editor/channel_editor.h"
#include "ui/grid/channel_grid_view.h"
#include "ui/grid/channel_table_model.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"
#include "ui/seams/settings_store.h"
#include "ui/window/command_bars.h"
#include "ui/window/status_panels.h"

#include <QAction>

namespace norvel {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ChannelPlanCommands::ChannelPlanCommands(ProgrammingDocument& document, WindowSettings& settings,
                                         Messenger& messages, DialogRunner& dialogs,
                                         QWidget* dialogParent, ChannelGridView& grid,
                                         const ChannelEditor& editor, StatusPanels& status,
                                         SettingsStore& store, QString programFolder)
    : document_(document), settings_(settings), messages_(messages), dialogs_(dialogs),
      dialogParent_(dialogParent), grid_(grid), editor_(editor), status_(status), store_(store),
      programFolder_(std::move(programFolder)) {}

void ChannelPlanCommands::connectCommands(CommandBars& bars) {
    bars.onCommand(Command::InsertSet, this, [this] { mnuInsertSet_Click(); });
    bars.onCommand(Command::SetSelected, this, [this] { mnuSetSelected_Click(); });
    bars.onCommand(Command::SortChannels, this, [this] { mnuSortChannels_Click(); });
    bars.onCommand(Command::CheckProgramming, this, [this] { mnuCheckProgramming_Click(); });
    QAction* pmr446 = bars.action(Command::Pmr446Channels16);
    QAction* checkFirst = bars.action(Command::CheckBeforeWrite);
    pmr446->setCheckable(true);
    checkFirst->setCheckable(true);
    bars.onCommand(Command::Pmr446Channels16, this,
                   [this, pmr446] { mnuPmr446Channels16_Click(pmr446->isChecked()); });
    bars.onCommand(Command::CheckBeforeWrite, this,
                   [this, checkFirst] { mnuCheckBeforeWrite_Click(checkFirst->isChecked()); });
}

void ChannelPlanCommands::loadOptions(CommandBars& bars) {
    const PrivateProfile& config = store_.configFile();
    const bool channels16 = loadSwitchSetting(config, kPmr446Channels16Key);
    settings_.pmr446Plan = channels16 ? Pmr446Plan::Channels16 : Pmr446Plan::Channels8;
    settings_.checkBeforeWrite = loadSwitchSetting(config, kCheckBeforeWriteKey);
    bars.action(Command::Pmr446Channels16)->setChecked(channels16);
    bars.action(Command::CheckBeforeWrite)->setChecked(settings_.checkBeforeWrite);
}

ChannelSetLibrary ChannelPlanCommands::loadSets() const {
    return loadChannelSetLibrary(programFolder_);
}

ChannelRows ChannelPlanCommands::targetRows() const {
    const ChannelRows& selected = grid_.selectedRows();
    if (!selected.empty())
        return selected;
    const int current = editor_.currentChannel();
    return current < 0 ? ChannelRows{} : ChannelRows{current};
}

// The checks of typed input under the settings in force, as a paste passes them.
PasteContext ChannelPlanCommands::typedInputContext(int firstChannel) const {
    return PasteContext{settings_.catalogue.qtdqt,
                        *settings_.model(document_.programming().model),
                        firstChannel,
                        settings_.language,
                        settings_.warningColourMode() || !settings_.valLegal,
                        settings_.pmr446Plan};
}

void ChannelPlanCommands::changeChannels(TextId many, TextId one, std::size_t count,
                                         const ChannelTable& channels,
                                         const ChannelRows& selection) {
    Programming after = document_.programming();
    after.channels = channels;
    document_.change({many, int(count), one}, after);
    grid_.setSelectedRows(selection);
    // The step's name ("Insert 8 set channels") is the outcome, shown and told to screen
    // readers.
    status_.setOutcome(document_.history().undoText());
}

void ChannelPlanCommands::mnuInsertSet_Click() {
    if (!settings_.model(document_.programming().model))
        return;
    const int language = settings_.language;
    const ChannelSetLibrary library = loadSets();
    const ChannelRows rows = targetRows();
    const int first = rows.empty() ? 0 : rows.front();
    frmInsertSet picker(library, first, language, settings_.colours.full, dialogParent_);
    if (dialogs_.run(picker) != QDialog::Accepted || picker.chosenSet() < 0)
        return;
    const ChannelSet& set = library.sets[std::size_t(picker.chosenSet())];
    const SetInsertResult result = insertChannelSet(
        document_.programming().channels, {set, picker.chosenChannels(), picker.placement(), first},
        typedInputContext(first));
    if (!result.refused.empty()) {
        RefusalReport report{
            TextId::gstrSetReportCaption,
            qtText(TextId::gstrSetReportHeading, language).arg(fromStd(set.name.in(language))),
            TextId::gstrSetReportChannel,
            true,
            {},
            qtText(TextId::gstrSetReportSummary, language)
                .arg(result.placed.size())
                .arg(result.refused.size()),
            !result.placed.empty()};
        for (const SetRefusal& refusal : result.refused)
            report.rows.append(
                {QString::number(refusal.number), fromStd(refusal.name), fromStd(refusal.reason)});
        if (result.placed.empty())
            report.summary += QLatin1Char(' ') + qtText(TextId::gstrSetReportNothing, language);
        frmRefusalReport dialog(report, language, settings_.colours.full, dialogParent_);
        if (dialogs_.run(dialog) != QDialog::Accepted || result.placed.empty())
            return;
    }
    changeChannels(TextId::gstrStepInsertSet, TextId::gstrStepInsertSetOne, result.placed.size(),
                   result.channels, result.placed);
}

void ChannelPlanCommands::mnuSetSelected_Click() {
    const ChannelRows rows = targetRows();
    if (rows.empty() || !settings_.model(document_.programming().model))
        return;
    const ChannelTable& channels = document_.programming().channels;
    const auto inUse = std::count_if(rows.begin(), rows.end(), [&](int channel) {
        return isChannelInUse(channels[std::size_t(channel)]);
    });
    if (inUse == 0) {
        messages_.inform(TextId::gstrBulkNoneInUse, PromptIcon::Exclamation);
        return;
    }
    const int language = settings_.language;
    frmSetSelected dialog(settings_.catalogue.qtdqt, int(inUse), int(rows.size() - inUse), language,
                          settings_.colours.full, dialogParent_);
    const std::optional<BulkEdit> edit =
        dialogs_.run(dialog) == QDialog::Accepted ? dialog.edit() : std::nullopt;
    if (!edit)
        return;
    const BulkEditResult result =
        editChannels(channels, rows, *edit, typedInputContext(rows.front()));
    if (!result.refused.empty()) {
        RefusalReport report{TextId::gstrBulkReportCaption,
                             {},
                             TextId::gstrCheckChannel,
                             false,
                             {},
                             qtText(TextId::gstrBulkReportSummary, language)
                                 .arg(result.edited.size())
                                 .arg(result.refused.size())
                                 .arg(result.skippedEmpty.size()),
                             !result.edited.empty()};
        for (const RowRefusal& refusal : result.refused)
            report.rows.append({QString::number(refusal.channel + 1), {}, fromStd(refusal.reason)});
        if (result.edited.empty())
            report.summary += QLatin1Char(' ') + qtText(TextId::gstrBulkReportNothing, language);
        frmRefusalReport refusals(report, language, settings_.colours.full, dialogParent_);
        if (dialogs_.run(refusals) != QDialog::Accepted || result.edited.empty())
            return;
    }
    changeChannels(TextId::gstrStepSetSelected, TextId::gstrStepSetSelectedOne,
                   result.edited.size(), result.channels, rows);
}

void ChannelPlanCommands::mnuSortChannels_Click() {
    const ChannelTable& channels = document_.programming().channels;
    const ChannelTable sorted = sortByReceiveFrequency(channels);
    if (sorted == channels) {
        status_.setOutcome(messages_.text(TextId::gstrSortUnchanged));
        return;
    }
    Programming after = document_.programming();
    after.channels = sorted;
    document_.change({TextId::gstrStepSort}, after);
    grid_.setSelectedRows({});
    status_.setOutcome(document_.history().undoText());
}

void ChannelPlanCommands::mnuCheckProgramming_Click() {
    const ChannelSetLibrary library = loadSets();
    const std::vector<CheckFinding> findings = checkProgramming(
        {document_.programming(), settings_.catalogue, settings_.pmr446Plan, library.sets});
    frmCheckProgramming dialog(findings, library.errors, frmCheckProgramming::Purpose::Review,
                               settings_.language, settings_.colours.full, dialogParent_);
    dialogs_.run(dialog);
}

bool ChannelPlanCommands::checkBeforeWrite() {
    if (!settings_.checkBeforeWrite)
        return true;
    const ChannelSetLibrary library = loadSets();
    const std::vector<CheckFinding> findings = checkProgramming(
        {document_.programming(), settings_.catalogue, settings_.pmr446Plan, library.sets});
    if (!hasErrors(findings))
        return true;
    frmCheckProgramming dialog(findings, library.errors, frmCheckProgramming::Purpose::BeforeWrite,
                               settings_.language, settings_.colours.full, dialogParent_);
    return dialogs_.run(dialog) == QDialog::Accepted;
}

void ChannelPlanCommands::mnuPmr446Channels16_Click(bool checked) {
    settings_.pmr446Plan = checked ? Pmr446Plan::Channels16 : Pmr446Plan::Channels8;
    store_.saveSwitch(kPmr446Channels16Key, checked);
    // Frequencies of channels 9 to 16 change between in and out of the band.
    grid_.channels().showChannels();
}

void ChannelPlanCommands::mnuCheckBeforeWrite_Click(bool checked) {
    settings_.checkBeforeWrite = checked;
    store_.saveSwitch(kCheckBeforeWriteKey, checked);
}

} // namespace norvel
