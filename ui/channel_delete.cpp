#include "ui/channel_grid_widget.h"
#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace norvel {

// The box works as a button: it asks, and always returns to unchecked.
void frmMain::chkDeteChanData_Click(bool checked) {
    if (checked && askQuestion(namedText(TextId::gstrMsgDelAll), PromptIcon::Question))
        DeleteAllChData();
    chkDeteChanData->setChecked(false);
}

void frmMain::mnuAllData_Click() {
    DeleteAllChData();
    txtReceFre->setFocus();
}

void frmMain::mnuChannelData_Click() {
    clearGridRow(gintChSel);
    gintChSel = gintChNum;
    ChAccord(gintChNum);
}

void frmMain::DeleteAllChData() {
    setBoxText(txtReceFre, QString());
    setBoxText(txtTransFre, QString());
    cboReceQTSel->setCurrentIndex(-1);
    cboTransQTSel->setCurrentIndex(-1);
    DeteChanData();
    InitSignalBG();
    selectChannel(0);
    txtReceFre->setFocus();
}

void frmMain::DeteChanData() {
    for (int field = 0; field < kFieldCount; ++field) {
        for (int channel = 0; channel < kChannelCount; ++channel)
            grid_->setCellText(field, channel, QString());
    }
    InitChannelParameter(gdblChData);
}

} // namespace norvel
