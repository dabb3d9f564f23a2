#include "ui/document/programming_document.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"
#include "ui/lists/programming_lists.h"

#include <QComboBox>
#include <QLabel>

namespace norvel {
namespace {

QString bandCaption(const RadioModel* model) {
    return model ? QString::fromStdString(model->band) : QString();
}

} // namespace

// Channel data made for one band is not valid for another, so a new model starts empty.
void ProgrammingLists::cboTypeSel_Click() {
    const int position = c_.cboTypeSel->currentIndex();
    if (position != document_.programming().model) {
        c_.lblFreVal->setText(bandCaption(settings_.model(position)));
        if (gblnAutoModel || messages_.ask(TextId::gstrMsgModelChange, PromptIcon::Exclamation)) {
            Programming after = document_.programming();
            after.model = position;
            norvel::DefaultParameter(after.settings, settings_.defaults);
            after.channels = emptyChannelTable();
            document_.change({TextId::gstrStepModel}, after, ChangeCause::NewModel);
        } else {
            showProgramming();
        }
    }
    saveSettings_();
    editor_.reformatBoxes();
}

void ProgrammingLists::selectModel(int position) {
    if (setListPosition(c_.cboTypeSel, position))
        cboTypeSel_Click();
}

void ProgrammingLists::restoreModel(int position) {
    if (position < 0 || position >= c_.cboTypeSel->count())
        position = 0;
    gblnAutoModel = true;
    selectModel(position);
    gblnAutoModel = false;
    c_.lblFreVal->setText(bandCaption(settings_.model(document_.programming().model)));
}

// A model or setting changed in the document shows in its list.
void ProgrammingLists::showProgramming() {
    const Programming& programming = document_.programming();
    setListPosition(c_.cboTypeSel, programming.model);
    c_.lblFreVal->setText(bandCaption(settings_.model(programming.model)));
    for (const auto& [list, setting] : functionLists())
        setListPosition(list, settingPosition(programming.settings, setting));
}

} // namespace norvel
