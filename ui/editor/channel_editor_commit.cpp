#include "core/codecs.h"
#include "ui/document/programming_document.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace norvel {

void ChannelEditor::cmdConfirm_Click() {
    const int channel = currentChannel();
    if (channel < 0)
        return;
    checkBeforeCommit();
    const bool gblnNoneFre = c_.txtReceFre->text().isEmpty();
    if (gblnNoneFre) {
        ChannelRow empty;
        empty.fill(kNotSet);
        storeRow(channel, empty);
        return;
    }
    for (QLineEdit* box : {c_.txtReceFre, c_.txtTransFre}) {
        const std::optional<double> value = frequencyValue(box);
        if (value && !isStorableFrequency(*value)) {
            if (!replaceByLowEdge(box))
                return;
            JudgeFreRange();
        }
    }
    snapBox(c_.txtReceFre);
    snapBox(c_.txtTransFre);
    storeRow(channel, committedRow());
}

// With the warning colour on nothing is refused; otherwise each box may be refused with
// a message, whether or not band checking is on.
void ChannelEditor::checkBeforeCommit() {
    if (settings_.warningColourMode()) {
        JudgeFreRange();
        return;
    }
    gblnCheckRece = true;
    DetValLegal(gblnCheckRece);
    gblnCheckRece = false;
    DetValLegal(gblnCheckRece);
}

// The six fields the editor sets; the two reserved ones stay as stored.
ChannelRow ChannelEditor::committedRow() const {
    ChannelRow row = document_.programming().channels[currentChannel()];
    row[ReceFre] = frequencyValue(c_.txtReceFre).value_or(kNotSet);
    row[TransFre] = frequencyValue(c_.txtTransFre).value_or(kNotSet);
    row[ReceQT] = c_.cboReceQTSel->currentIndex();
    row[TransQT] = c_.cboTransQTSel->currentIndex();
    row[ForbidTrans] = c_.chkForbidTrans->isChecked() ? 1 : 0;
    row[Shift] = c_.chkShift->isChecked() ? 1 : 0;
    return row;
}

// The editor keeps showing what it committed.
void ChannelEditor::storeRow(int channel, const ChannelRow& row) {
    shownRow_ = row;
    Programming after = document_.programming();
    after.channels[channel] = row;
    document_.change({TextId::gstrStepEditChannel, channel + 1}, after);
}

} // namespace norvel
