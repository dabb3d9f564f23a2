#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QComboBox>

namespace norvel {

void frmMain::TransReceCtcssList(bool mblnReceCtcss, bool mblnCtcssAddItem) {
    if (!mblnCtcssAddItem)
        return;
    QComboBox* list = mblnReceCtcss ? cboReceQTSel : cboTransQTSel;
    list->setEnabled(true);
    list->clear();
    list->addItem(namedText(TextId::gstrNone));
    for (int position = 1; position <= kQtDqtLast; ++position)
        list->addItem(QString::fromStdString(catalogue_.qtdqt.shows[position]));
    setListPosition(list, 0);
}

// Entering one list takes over the other's tone, so that decode and encode usually match.
void frmMain::qtdqtList_GotFocus(bool receive) {
    QComboBox* entered = receive ? cboReceQTSel : cboTransQTSel;
    const QComboBox* other = receive ? cboTransQTSel : cboReceQTSel;
    if (other->currentIndex() != -1)
        setListPosition(entered, other->currentIndex());
}

} // namespace norvel
