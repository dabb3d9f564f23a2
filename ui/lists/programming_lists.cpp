#include "ui/lists/programming_lists.h"

#include "core/programming_texts.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

#include <QComboBox>
#include <QLabel>
#include <array>
#include <utility>

namespace norvel {
namespace {

// Fills a list from scratch and leaves it without a selection, as a freshly filled list is.
void fillList(QComboBox* list, const QStringList& items) {
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

} // namespace

ProgrammingLists::ProgrammingLists(const ProgrammingListControls& controls,
                                   ProgrammingDocument& document, const WindowSettings& settings,
                                   Messenger& messages, ChannelEditor& editor,
                                   std::function<void()> saveSettings)
    : c_(controls), document_(document), settings_(settings), messages_(messages), editor_(editor),
      saveSettings_(std::move(saveSettings)) {
    connect(c_.cboTypeSel, &QComboBox::activated, this, &ProgrammingLists::cboTypeSel_Click);
    for (const auto& [list, setting] : functionLists())
        connect(list, &QComboBox::activated, this, &ProgrammingLists::functionList_Click);
    connect(&document_, &ProgrammingDocument::programmingChanged, this,
            &ProgrammingLists::showProgramming);
}

std::array<std::pair<QComboBox*, FunctionSetting>, 6> ProgrammingLists::functionLists() const {
    return {{{c_.cboMoniSel, FunctionSetting::MoniKey},
             {c_.cboTransTimeSel, FunctionSetting::TimeOut},
             {c_.cboSqlSel, FunctionSetting::Sql},
             {c_.cboSavePowSel, FunctionSetting::BatSave},
             {c_.cboVoiceHintSel, FunctionSetting::ToneHint},
             {c_.cboWideNarrow, FunctionSetting::WideNarrow}}};
}

// Like every text of the window, empty until the interface has its language.
QString ProgrammingLists::itemText(FunctionSetting setting, int position) const {
    const int language = messages_.textLanguage();
    return language == 0 ? QString()
                         : QString::fromStdString(functionSettingText(setting, position, language));
}

void ProgrammingLists::fillLists() {
    QStringList modelNames;
    for (const RadioModel& model : settings_.catalogue.models)
        modelNames << QString::fromStdString(model.name);
    fillList(c_.cboTypeSel, modelNames);
    for (const auto& [list, setting] : functionLists()) {
        QStringList items;
        for (int position = 0; position < settingItemCount(setting); ++position)
            items << itemText(setting, position);
        fillList(list, items);
    }
}

// Items are replaced in place, so every list keeps its selected position.
void ProgrammingLists::retextLists() {
    for (const auto& [list, setting] : functionLists()) {
        for (int position = 0; position < list->count(); ++position)
            list->setItemText(position, itemText(setting, position));
    }
}

void ProgrammingLists::DefaultParameter() {
    Programming after = document_.programming();
    norvel::DefaultParameter(after.settings, settings_.defaults);
    document_.change({TextId::gstrStepFunctions}, after);
}

void ProgrammingLists::functionList_Click() {
    Programming after = document_.programming();
    after.settings = shownSettings();
    document_.change({TextId::gstrStepFunctions}, after);
}

FunctionSettings ProgrammingLists::shownSettings() const {
    FunctionSettings settings = document_.programming().settings;
    // The wide/narrow list is never shown, so the user never picks from it.
    for (const auto& [list, setting] : functionLists()) {
        if (setting != FunctionSetting::WideNarrow)
            settingPosition(settings, setting) = list->currentIndex();
    }
    return settings;
}

} // namespace norvel
