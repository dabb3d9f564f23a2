#include "core/number_text.h"
#include "ui/document/programming_document.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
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

void ChannelEditor::cboChSel_Click() {
    setScrollValue(currentChannel() + 1);
    ChannelEdit();
    JudgeFreRange();
}

// The values 0 and 17 exist only to notice a step past either end and wrap around.
void ChannelEditor::vsbSelCH_Change() {
    const int value = c_.vsbSelCH->value();
    if (value == c_.vsbSelCH->minimum()) {
        setScrollValue(kChannelCount);
        return;
    }
    if (value == c_.vsbSelCH->maximum()) {
        setScrollValue(1);
        return;
    }
    if (currentChannel() != value - 1 && setListPosition(c_.cboChSel, value - 1))
        cboChSel_Click();
    if (gblnFocusReceFre)
        c_.txtReceFre->setFocus();
    JudgeFreRange();
}

void ChannelEditor::selectChannel(int position) {
    if (setListPosition(c_.cboChSel, position))
        cboChSel_Click();
}

void ChannelEditor::setScrollValue(int value) {
    if (c_.vsbSelCH->value() == value)
        return;
    {
        const QSignalBlocker blocker(c_.vsbSelCH);
        c_.vsbSelCH->setValue(value);
    }
    vsbSelCH_Change();
}

void ChannelEditor::ChannelEdit() {
    bool isNumber = false;
    const int channel = c_.cboChSel->currentText().toInt(&isNumber) - 1;
    if (isNumber)
        ChAccord(channel);
}

void ChannelEditor::ChAccord(int mintChNum) {
    if (mintChNum < 0 || mintChNum >= kChannelCount)
        return;
    const ChannelRow& row = document_.programming().channels[mintChNum];
    shownRow_ = row;
    setBoxText(c_.txtReceFre, storedFrequencyText(row[ReceFre]));
    setBoxText(c_.txtTransFre, storedFrequencyText(row[TransFre]));
    reformatBox(c_.txtReceFre);
    reformatBox(c_.txtTransFre);
    // A tone position the lists do not hold stops the display here.
    for (auto [list, field] :
         {std::pair{c_.cboReceQTSel, ReceQT}, std::pair{c_.cboTransQTSel, TransQT}}) {
        const std::optional<int> position = toListPosition(row[field]);
        if (!position || !setListPosition(list, *position))
            return;
    }
    showOnOffField(c_.chkForbidTrans, row[ForbidTrans]);
    showOnOffField(c_.chkShift, row[Shift]);
}

// Undo, paste and the like change stored channels behind the editor: the channel being
// edited is shown anew when its stored values changed.
void ChannelEditor::showStoredChannelIfChanged() {
    const int channel = currentChannel();
    if (channel < 0 || document_.programming().channels[channel] == shownRow_)
        return;
    ChAccord(channel);
    colourBoxesQuietly();
}

void ChannelEditor::txtChannel_Click(int channel) {
    gblnFocusReceFre = false;
    selectChannel(channel);
    setScrollValue(channel + 1);
    ChAccord(channel);
    gblnFocusReceFre = true;
}

// The grid has taken the focus and selected the row before it asks for its menu.
void ChannelEditor::txtChannel_RightPressed(int channel, const QPoint& globalPos) {
    gblnFocusReceFre = false;
    c_.mnuChannelData->setText(text(TextId::gstrDelChannel) + QString::number(channel + 1) +
                               text(TextId::gstrDelChannelData));
    selectChannel(channel);
    ChAccord(channel);
    c_.mnuDelAllData->popup(globalPos);
    gblnFocusReceFre = true;
}

// The grid colours itself from the stored channels; in the warning colour mode the editor
// shows the channel of the list again, so its boxes take the colours of what is stored.
void ChannelEditor::ChInfoColor() {
    if (!settings_.warningColourMode())
        return;
    const int shown = currentChannel();
    selectChannel(shown);
    ChAccord(shown);
}

void ChannelEditor::lblForbidTrans_Click() {
    if (!c_.chkForbidTrans->isEnabled())
        return;
    c_.chkForbidTrans->toggle();
    c_.cmdConfirm->setFocus();
}

} // namespace norvel
