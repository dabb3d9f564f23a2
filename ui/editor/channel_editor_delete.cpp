#include "core/channel_moves.h"
#include "ui/document/programming_document.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/messenger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace norvel {

// The box works as a button: it asks, and always returns to unchecked.
void ChannelEditor::chkDeteChanData_Click(bool checked) {
    if (checked && messages_.ask(TextId::gstrMsgDelAll, PromptIcon::Question))
        DeleteAllChData();
    c_.chkDeteChanData->setChecked(false);
}

void ChannelEditor::mnuAllData_Click() {
    DeleteAllChData();
    c_.txtReceFre->setFocus();
}

void ChannelEditor::mnuChannelData_Click() {
    const int channel = currentChannel();
    if (channel < 0)
        return;
    Programming after = document_.programming();
    after.channels = clearChannels(after.channels, {channel});
    document_.change({TextId::gstrStepClearChannel, channel + 1}, after);
    ChAccord(channel);
}

void ChannelEditor::DeleteAllChData() {
    clearFrequencyBoxes();
    c_.cboReceQTSel->setCurrentIndex(-1);
    c_.cboTransQTSel->setCurrentIndex(-1);
    Programming after = document_.programming();
    after.channels = emptyChannelTable();
    document_.change({TextId::gstrStepClearAll}, after);
    selectChannel(0);
    c_.txtReceFre->setFocus();
}

} // namespace norvel
