#include "core/codecs.h"
#include "ui/channel_grid_widget.h"
#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace norvel {

void frmMain::cmdConfirm_Click() {
    checkBeforeCommit();
    const bool gblnNoneFre = txtReceFre->text().isEmpty();
    if (gblnNoneFre) {
        clearGridRow(gintChSel);
        return;
    }
    for (QLineEdit* box : {txtReceFre, txtTransFre}) {
        const std::optional<double> value = frequencyValue(box);
        if (value && !isStorableFrequency(*value)) {
            if (!replaceByLowEdge(box))
                return;
            JudgeFreRange();
        }
    }
    snapBox(txtReceFre);
    snapBox(txtTransFre);
    writeCommittedRow(gintChSel);
}

// With the warning colour on nothing is refused; otherwise each box may be refused with
// a message, whether or not band checking is on.
void frmMain::checkBeforeCommit() {
    if (warningColourMode()) {
        JudgeFreRange();
        return;
    }
    gblnCheckRece = true;
    DetValLegal(gblnCheckRece);
    gblnCheckRece = false;
    DetValLegal(gblnCheckRece);
}

void frmMain::clearGridRow(int channel) {
    for (int field = 0; field < kFieldCount; ++field) {
        grid_->setCellText(field, channel, QString());
        gdblChData[channel][field] = kNotSet;
        grid_->setCellBackground(field, channel, colourFromBgr(colours_.text));
        grid_->setCellTextColour(field, channel, colourFromBgr(colours_.black));
    }
}

void frmMain::writeCommittedRow(int channel) {
    ChannelRow& row = gdblChData[channel];
    grid_->setRowBackground(channel, colourFromBgr(colours_.textText));

    const auto writeFrequency = [&](Field field, QLineEdit* box, bool over) {
        row[field] = frequencyValue(box).value_or(kNotSet);
        grid_->setCellText(field, channel, box->text());
        grid_->setCellTextColour(field, channel, frequencyTextColour(over));
    };
    writeFrequency(ReceFre, txtReceFre, gblnReceOver);
    writeFrequency(TransFre, txtTransFre, gblnTransOver);

    for (auto [field, list] :
         {std::pair{ReceQT, cboReceQTSel}, std::pair{TransQT, cboTransQTSel}}) {
        row[field] = list->currentIndex();
        grid_->setCellText(field, channel, list->currentText());
    }
    for (auto [field, box] : {std::pair{ForbidTrans, chkForbidTrans}, std::pair{Shift, chkShift}}) {
        row[field] = box->isChecked() ? 1 : 0;
        grid_->setCellText(field, channel,
                           namedText(box->isChecked() ? TextId::gstrYes : TextId::gstrNo));
    }
}

QColor frmMain::frequencyTextColour(bool outOfBand) const {
    return colourFromBgr(warningColourMode() && outOfBand ? colours_.hint : colours_.black);
}

} // namespace norvel
