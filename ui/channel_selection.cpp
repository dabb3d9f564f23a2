#include "core/number_text.h"
#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace norvel {
namespace {

QString storedFrequencyText(double value) {
    return value == kNotSet ? QString() : QString::fromStdString(shortestText(value));
}

// A stored on/off field: not set disables the box, any value other than 0 or 1 leaves it.
void showOnOffField(QCheckBox* box, double value) {
    if (value == kNotSet) {
        box->setChecked(false);
        box->setEnabled(false);
    } else if (value == 0 || value == 1) {
        box->setEnabled(true);
        box->setChecked(value == 1);
    }
}

} // namespace

void frmMain::cboChSel_Click() {
    gintChSel = cboChSel->currentIndex();
    setScrollValue(gintChSel + 1);
    gintChNum = gintChSel;
    ChannelEdit();
    JudgeFreRange();
}

// The values 0 and 17 exist only to notice a step past either end and wrap around.
void frmMain::vsbSelCH_Change() {
    const int value = vsbSelCH->value();
    if (value == vsbSelCH->minimum()) {
        setScrollValue(kChannelCount);
        return;
    }
    if (value == vsbSelCH->maximum()) {
        setScrollValue(1);
        return;
    }
    if (cboChSel->currentIndex() != value - 1 && setListPosition(cboChSel, value - 1))
        cboChSel_Click();
    gintChSel = cboChSel->currentIndex();
    if (gblnFocusReceFre)
        txtReceFre->setFocus();
    JudgeFreRange();
}

void frmMain::selectChannel(int position) {
    if (setListPosition(cboChSel, position))
        cboChSel_Click();
}

void frmMain::setScrollValue(int value) {
    if (vsbSelCH->value() == value)
        return;
    {
        const QSignalBlocker blocker(vsbSelCH);
        vsbSelCH->setValue(value);
    }
    vsbSelCH_Change();
}

void frmMain::ChannelEdit() {
    bool isNumber = false;
    const int channel = cboChSel->currentText().toInt(&isNumber) - 1;
    if (!isNumber)
        return;
    gintChNum = channel;
    ChAccord(gintChNum);
}

void frmMain::ChAccord(int mintChNum) {
    if (mintChNum < 0 || mintChNum >= kChannelCount)
        return;
    const ChannelRow& row = gdblChData[mintChNum];
    setBoxText(txtReceFre, storedFrequencyText(row[ReceFre]));
    setBoxText(txtTransFre, storedFrequencyText(row[TransFre]));
    reformatBox(txtReceFre);
    reformatBox(txtTransFre);
    // A tone position the lists do not hold stops the display here.
    for (auto [list, field] :
         {std::pair{cboReceQTSel, ReceQT}, std::pair{cboTransQTSel, TransQT}}) {
        const std::optional<int> position = toListPosition(row[field]);
        if (!position || !setListPosition(list, *position))
            return;
    }
    showOnOffField(chkForbidTrans, row[ForbidTrans]);
    showOnOffField(chkShift, row[Shift]);
}

void frmMain::lblForbidTrans_Click() {
    if (!chkForbidTrans->isEnabled())
        return;
    chkForbidTrans->toggle();
    cmdConfirm->setFocus();
}

} // namespace norvel
