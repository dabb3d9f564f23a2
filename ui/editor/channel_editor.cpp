#include "ui/editor/channel_editor.h"

#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace norvel {
namespace {

// Focus that moves to a pop-up or another window has not left the control for the user.
bool focusMovedWithinWindow(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

ChannelEditor::ChannelEditor(const ChannelEditControls& controls, ProgrammingDocument& document,
                             const WindowSettings& settings, Messenger& messages)
    : c_(controls), document_(document), settings_(settings), messages_(messages) {
    connectHandlers();
}

void ChannelEditor::connectHandlers() {
    connect(c_.cboChSel, &QComboBox::activated, this, &ChannelEditor::cboChSel_Click);
    connect(c_.vsbSelCH, &QScrollBar::valueChanged, this, &ChannelEditor::vsbSelCH_Change);
    connect(c_.txtReceFre, &QLineEdit::textEdited, this, &ChannelEditor::txtReceFre_Change);
    connect(c_.txtTransFre, &QLineEdit::textEdited, this, &ChannelEditor::txtTransFre_Change);
    connect(c_.chkFreReceEquTrans, &QCheckBox::clicked, this,
            &ChannelEditor::chkFreReceEquTrans_Click);
    connect(c_.chkDeteChanData, &QCheckBox::clicked, this, &ChannelEditor::chkDeteChanData_Click);
    connect(c_.cmdConfirm, &QPushButton::clicked, this, &ChannelEditor::cmdConfirm_Click);
    connect(c_.mnuChannelData, &QAction::triggered, this, &ChannelEditor::mnuChannelData_Click);
    connect(c_.mnuAllData, &QAction::triggered, this, &ChannelEditor::mnuAllData_Click);
    connect(&document_, &ProgrammingDocument::programmingChanged, this,
            [this](const Programming&, ChangeCause cause) { programmingChanged(cause); });
    connect(&document_, &ProgrammingDocument::programmingLoaded, this,
            &ChannelEditor::showLoadedProgramming);
    for (QObject* watched : std::initializer_list<QObject*>{
             c_.txtReceFre, c_.txtTransFre, c_.cboReceQTSel, c_.cboTransQTSel, c_.lblForbidTrans})
        watched->installEventFilter(this);
}

int ChannelEditor::currentChannel() const {
    return c_.cboChSel->currentIndex();
}

const RadioModel* ChannelEditor::currentModel() const {
    return settings_.model(document_.programming().model);
}

QString ChannelEditor::text(TextId id) const {
    return messages_.text(id);
}

bool ChannelEditor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (!messages_.isShowing() && focusMovedWithinWindow(event)) {
            if (watched == c_.txtReceFre || watched == c_.txtTransFre)
                frequencyBox_LostFocus(watched == c_.txtReceFre);
        }
        break;
    case QEvent::FocusIn:
        if (focusMovedWithinWindow(event)) {
            if (watched == c_.cboReceQTSel || watched == c_.cboTransQTSel)
                qtdqtList_GotFocus(watched == c_.cboReceQTSel);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == c_.lblForbidTrans &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            lblForbidTrans_Click();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChannelEditor::focusReceiveBox() {
    c_.txtReceFre->setFocus();
}

void ChannelEditor::focusConfirmButton() {
    c_.cmdConfirm->setFocus();
}

void ChannelEditor::showFreEqual() {
    if (c_.chkFreReceEquTrans->isChecked() != settings_.freEqual) {
        c_.chkFreReceEquTrans->setChecked(settings_.freEqual);
        chkFreReceEquTrans_Click();
    }
}

void ChannelEditor::fillLists() {
    TransReceCtcssList(true, true);
    TransReceCtcssList(false, true);
    c_.cboChSel->clear();
    for (int channel = 1; channel <= kChannelCount; ++channel)
        c_.cboChSel->addItem(QString::number(channel));
    c_.cboChSel->setCurrentIndex(-1);
}

void ChannelEditor::setNoChannelState() {
    setListPosition(c_.cboTransQTSel, 0);
    setListPosition(c_.cboReceQTSel, 0);
    selectChannel(0);
    for (QComboBox* list : {c_.cboReceQTSel, c_.cboTransQTSel}) {
        list->setCurrentIndex(-1);
        list->setEnabled(false);
    }
    for (QCheckBox* box : {c_.chkForbidTrans, c_.chkShift}) {
        box->setEnabled(false);
        box->setChecked(false);
    }
}

// Only the "None" items depend on the language; both lists keep their selection.
void ChannelEditor::retextLists() {
    for (QComboBox* list : {c_.cboReceQTSel, c_.cboTransQTSel}) {
        if (list->count() > 0)
            list->setItemText(0, text(TextId::gstrNone));
    }
}

void ChannelEditor::clearFrequencyBoxes() {
    setBoxText(c_.txtReceFre, QString());
    setBoxText(c_.txtTransFre, QString());
}

void ChannelEditor::reformatBoxes() {
    reformatBox(c_.txtReceFre);
    reformatBox(c_.txtTransFre);
}

// Channel data made for one band is not valid for another: a new model empties the boxes
// before the channels are shown, and starts again at channel 1.
void ChannelEditor::programmingChanged(ChangeCause cause) {
    if (cause != ChangeCause::NewModel) {
        showStoredChannelIfChanged();
        return;
    }
    clearFrequencyBoxes();
    showStoredChannelIfChanged();
    selectChannel(0);
    reformatBoxes();
}

// After a programming came in: the channel in the list, the grid colours checked, and the
// boxes checked.
void ChannelEditor::showLoadedProgramming() {
    ChannelEdit();
    ChInfoColor();
    gblnReceOver = false;
    gblnTransOver = false;
    JudgeFreRange();
}

} // namespace norvel
