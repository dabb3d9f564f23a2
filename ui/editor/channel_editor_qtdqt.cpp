#include "core/catalogue.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

#include <QComboBox>

namespace norvel {

void ChannelEditor::TransReceCtcssList(bool mblnReceCtcss, bool mblnCtcssAddItem) {
    if (!mblnCtcssAddItem)
        return;
    QComboBox* list = mblnReceCtcss ? c_.cboReceQTSel : c_.cboTransQTSel;
    list->setEnabled(true);
    list->clear();
    list->addItem(text(TextId::gstrNone));
    for (int position = 1; position <= kQtDqtLast; ++position)
        list->addItem(QString::fromStdString(settings_.catalogue.qtdqt.shows[position]));
    setListPosition(list, 0);
}

// Entering one list takes over the other's tone, so that decode and encode usually match.
void ChannelEditor::qtdqtList_GotFocus(bool receive) {
    QComboBox* entered = receive ? c_.cboReceQTSel : c_.cboTransQTSel;
    const QComboBox* other = receive ? c_.cboTransQTSel : c_.cboReceQTSel;
    if (other->currentIndex() != -1)
        setListPosition(entered, other->currentIndex());
}

} // namespace norvel
