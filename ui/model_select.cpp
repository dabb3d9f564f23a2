#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace norvel {

// Channel data made for one band is not valid for another, so a new model starts empty.
void frmMain::cboTypeSel_Click() {
    const int position = cboTypeSel->currentIndex();
    if (position != gintTypeSel) {
        const RadioModel* model = currentModel();
        lblFreVal->setText(model ? QString::fromStdString(model->band) : QString());
        if (gblnAutoModel ||
            askQuestion(namedText(TextId::gstrMsgModelChange), PromptIcon::Exclamation)) {
            gstrFreRange = lblFreVal->text();
            gintTypeSel = position;
            setBoxText(txtReceFre, QString());
            setBoxText(txtTransFre, QString());
            DefaultParameter();
            DeteChanData();
            InitSignalBG();
            InitChannelParameter(gdblChData);
            selectChannel(0);
        } else {
            lblFreVal->setText(gstrFreRange);
            selectModel(gintTypeSel);
        }
    }
    settingsStore_->saveSettings();
    reformatBox(txtReceFre);
    reformatBox(txtTransFre);
}

void frmMain::selectModel(int position) {
    if (setListPosition(cboTypeSel, position))
        cboTypeSel_Click();
}

// A saved position the list does not hold falls back to the first model.
void frmMain::restoreModel(int position) {
    if (position < 0 || position >= cboTypeSel->count())
        position = 0;
    selectModel(position);
    if (const RadioModel* model = currentModel()) {
        lblFreVal->setText(QString::fromStdString(model->band));
        gstrFreRange = lblFreVal->text();
    }
}

} // namespace norvel
