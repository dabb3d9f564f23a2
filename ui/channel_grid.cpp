#include "ui/channel_grid_widget.h"
#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace norvel {

void frmMain::InitSignalBG() {
    for (int channel = 0; channel < kChannelCount; ++channel)
        grid_->setRowBackground(channel, colourFromBgr(colours_.text));
}

// The editor boxes serve as scratch space to check each row against the model's band.
void frmMain::ChInfoColor() {
    if (!warningColourMode())
        return;
    const int shown = cboChSel->currentIndex();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        setBoxText(txtReceFre, grid_->cellText(ReceFre, channel));
        setBoxText(txtTransFre, grid_->cellText(TransFre, channel));
        JudgeFreRange();
        grid_->setCellTextColour(ReceFre, channel, frequencyTextColour(gblnReceOver));
        grid_->setCellTextColour(TransFre, channel, frequencyTextColour(gblnTransOver));
    }
    selectChannel(shown);
    ChAccord(shown);
}

void frmMain::txtChannel_Click(int channel) {
    gblnFocusReceFre = false;
    gintChNum = channel;
    selectChannel(channel);
    gintChSel = channel;
    setScrollValue(channel + 1);
    ChAccord(channel);
    gblnFocusReceFre = true;
}

void frmMain::txtChannel_RightPressed(QLineEdit* cell, int channel, const QPoint& globalPos) {
    gblnFocusReceFre = false;
    cell->setFocus(Qt::MouseFocusReason);
    gintChNum = channel;
    gintChSel = channel;
    mnuChannelData->setText(namedText(TextId::gstrDelChannel) + QString::number(channel + 1) +
                            namedText(TextId::gstrDelChannelData));
    selectChannel(channel);
    ChAccord(channel);
    mnuDelAllData->popup(globalPos);
    gblnFocusReceFre = true;
}

// Only the None, Yes and No texts depend on the language; the row colours are renewed.
void frmMain::retextGrid() {
    const auto onOffText = [this](double value) {
        return namedText(value == 1 ? TextId::gstrYes : TextId::gstrNo);
    };
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const ChannelRow& row = gdblChData[channel];
        if (!isChannelInUse(row)) {
            grid_->setRowBackground(channel, colourFromBgr(colours_.text));
            continue;
        }
        grid_->setRowBackground(channel, colourFromBgr(colours_.textText));
        for (Field field : {ReceQT, TransQT}) {
            if (row[field] == 0)
                grid_->setCellText(field, channel, namedText(TextId::gstrNone));
        }
        for (Field field : {ForbidTrans, Shift}) {
            if (row[field] == 0 || row[field] == 1)
                grid_->setCellText(field, channel, onOffText(row[field]));
        }
    }
}

} // namespace norvel
