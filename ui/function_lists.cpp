#include "ui/messenger.h"
#include "ui/programming_document.h"
#include "ui/programming_lists.h"
#include "ui/widget_helpers.h"
#include "ui/window_settings.h"

#include <QComboBox>
#include <QLabel>
#include <vector>

namespace norvel {
namespace {

// Fills a list from scratch and leaves it without a selection, as a freshly filled list is.
void fillList(QComboBox* list, const QStringList& items) {
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

QStringList numberTexts(int first, int last, int step) {
    QStringList texts;
    for (int value = first; value <= last; value += step)
        texts << QString::number(value);
    return texts;
}

} // namespace

ProgrammingLists::ProgrammingLists(const ProgrammingListControls& controls,
                                   ProgrammingDocument& document, const WindowSettings& settings,
                                   Messenger& messages, ChannelEditor& editor,
                                   std::function<void()> saveSettings)
    : c_(controls), document_(document), settings_(settings), messages_(messages), editor_(editor),
      saveSettings_(std::move(saveSettings)) {
    connect(c_.cboTypeSel, &QComboBox::activated, this, &ProgrammingLists::cboTypeSel_Click);
    for (QComboBox* list :
         {c_.cboMoniSel, c_.cboTransTimeSel, c_.cboSqlSel, c_.cboSavePowSel, c_.cboVoiceHintSel})
        connect(list, &QComboBox::activated, this, &ProgrammingLists::functionList_Click);
    connect(&document_, &ProgrammingDocument::programmingChanged, this,
            &ProgrammingLists::showProgramming);
}

void ProgrammingLists::fillLists() {
    QStringList modelNames;
    for (const RadioModel& model : settings_.catalogue.models)
        modelNames << QString::fromStdString(model.name);
    fillList(c_.cboTypeSel, modelNames);
    const QString off = messages_.text(TextId::gstrOff);
    const QString on = messages_.text(TextId::gstrOn);
    fillList(c_.cboMoniSel,
             {off, messages_.text(TextId::gstrMoniMomentary), messages_.text(TextId::gstrMoniLock),
              messages_.text(TextId::gstrSqlOffMomentary)});
    fillList(c_.cboSqlSel, numberTexts(0, kSqlItems - 1, 1));
    fillList(c_.cboVoiceHintSel, {on, off});
    fillList(c_.cboTransTimeSel, QStringList{off} + numberTexts(30, 30 * (kTimeOutItems - 1), 30));
    fillList(c_.cboSavePowSel, {on, off});
    fillList(c_.cboWideNarrow, {QString(), QString()});
}

// Items are replaced in place, so every list keeps its selected position.
void ProgrammingLists::retextLists() {
    const std::pair<QComboBox*, std::vector<TextId>> lists[] = {
        {c_.cboMoniSel,
         {TextId::gstrOff, TextId::gstrMoniMomentary, TextId::gstrMoniLock,
          TextId::gstrSqlOffMomentary}},
        {c_.cboVoiceHintSel, {TextId::gstrOn, TextId::gstrOff}},
        {c_.cboSavePowSel, {TextId::gstrOn, TextId::gstrOff}},
        {c_.cboTransTimeSel, {TextId::gstrOff}},
        {c_.cboWideNarrow, {TextId::gstrWide, TextId::gstrNarrow}},
    };
    for (const auto& [list, texts] : lists) {
        for (int position = 0; position < static_cast<int>(texts.size()); ++position) {
            if (position < list->count())
                list->setItemText(position, messages_.text(texts[position]));
        }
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
    settings.moniKey = c_.cboMoniSel->currentIndex();
    settings.timeOut = c_.cboTransTimeSel->currentIndex();
    settings.sql = c_.cboSqlSel->currentIndex();
    settings.batSave = c_.cboSavePowSel->currentIndex();
    settings.toneHint = c_.cboVoiceHintSel->currentIndex();
    return settings;
}

} // namespace norvel
