#include "ui/editor/channel_editor.h"
#include "ui/grid/channel_grid_view.h"
#include "ui/grid/channel_table_model.h"
#include "ui/kit/fonts.h"
#include "ui/kit/spoken_list_value.h"
#include "ui/lists/programming_lists.h"
#include "ui/seams/settings_store.h"
#include "ui/window/frm_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace norvel {
namespace {

template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(const char* name, QWidget* parent) {
    return named(new QLabel(parent), name);
}

// A label tied to its control: it names the control for a screen reader and its access key
// moves the focus there.
QLabel* label(const char* name, QWidget* parent, QWidget* control) {
    QLabel* created = label(name, parent);
    created->setBuddy(control);
    return created;
}

QComboBox* list(const char* name, QWidget* parent) {
    auto* box = named(new QComboBox(parent), name);
    box->setMaxVisibleItems(16);
    speakListValue(box);
    return box;
}

// A frame sits on its picture box, as the frames of the window always have.
QWidget* framed(const char* pictureName, QGroupBox* frame) {
    auto* picture = named(new QWidget, pictureName);
    picture->setAutoFillBackground(true);
    auto* holder = new QVBoxLayout(picture);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(frame);
    frame->setAutoFillBackground(true);
    return picture;
}

QGridLayout* frameGrid(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    return grid;
}

} // namespace

void frmMain::buildLayout() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(8);

    ProgrammingListControls lists;
    ChannelEditControls editor;
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(buildModelFrame(lists));
    left->addWidget(buildFunctionFrame(lists), 1);
    columns->addLayout(left);
    columns->addWidget(buildChannelEditFrame(editor));
    columns->addWidget(buildInformationFrame(), 1);
    setCentralWidget(central);

    bars_ = std::make_unique<CommandBars>(*this);
    buildDeleteMenu(editor);
    setReadingOrder(lists, editor);
    // Tab enters the grid on the row of the channel being edited.
    connect(editor.cboChSel, &QComboBox::currentIndexChanged, grid_,
            &ChannelGridView::setCurrentRow);
    editor_ = std::make_unique<ChannelEditor>(editor, document_, settings_, messages_);
    lists_ = std::make_unique<ProgrammingLists>(lists, document_, settings_, messages_, *editor_,
                                                [this] { store_.saveSettings(); });
}

QWidget* frmMain::buildModelFrame(ProgrammingListControls& lists) {
    auto* frame = named(new QGroupBox(this), "fraTypeSel");
    auto* grid = frameGrid(frame);
    lists.cboTypeSel = list("cboTypeSel", frame);
    lists.lblFreVal = label("lblFreVal", frame);
    grid->addWidget(label("lblType", frame, lists.cboTypeSel), 0, 0);
    grid->addWidget(lists.cboTypeSel, 0, 1);
    grid->addWidget(label("lblFre", frame), 1, 0);
    grid->addWidget(lists.lblFreVal, 1, 1);
    grid->setColumnStretch(1, 1);
    return framed("picTypeSel", frame);
}

QWidget* frmMain::buildFunctionFrame(ProgrammingListControls& lists) {
    auto* frame = named(new QGroupBox(this), "fraFuncSet");
    auto* grid = frameGrid(frame);
    lists.cboMoniSel = list("cboMoniSel", frame);
    lists.cboTransTimeSel = list("cboTransTimeSel", frame);
    lists.cboSqlSel = list("cboSqlSel", frame);
    lists.cboSavePowSel = list("cboSavePowSel", frame);
    lists.cboVoiceHintSel = list("cboVoiceHintSel", frame);
    const std::pair<const char*, QComboBox*> rows[] = {
        {"lblMoni", lists.cboMoniSel},
        {"lblTransTimer", lists.cboTransTimeSel},
        {"lblSql", lists.cboSqlSel},
        {"lblSavePow", lists.cboSavePowSel},
        {"lblVoiceHint", lists.cboVoiceHintSel},
    };
    int row = 0;
    for (const auto& [labelName, box] : rows) {
        grid->addWidget(label(labelName, frame, box), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    buildHiddenFunctionControls(frame, lists);
    return framed("picSetFunction", frame);
}

// Settings the radio image does not carry, or that the user does not set directly: they
// exist and hold their state, but are never shown.
void frmMain::buildHiddenFunctionControls(QGroupBox* frame, ProgrammingListControls& lists) {
    lists.cboWideNarrow = list("cboWideNarrow", frame);
    cboTransPower = list("cboTransPower", frame);
    cboScan = list("cboScan", frame);
    for (QComboBox* twoItems : {lists.cboWideNarrow, cboTransPower, cboScan})
        twoItems->addItems({QString(), QString()});
    chkScan = named(new QCheckBox(frame), "chkScan");
    QWidget* hidden[] = {lists.cboWideNarrow,
                         label("lblWideNarrow", frame, lists.cboWideNarrow),
                         cboTransPower,
                         label("lblTransPower", frame, cboTransPower),
                         cboScan,
                         label("lblScan", frame, cboScan),
                         label("lblFuncScan", frame, chkScan),
                         chkScan};
    for (QWidget* widget : hidden)
        widget->hide();
}

QWidget* frmMain::buildChannelEditFrame(ChannelEditControls& c) {
    auto* frame = named(new QGroupBox(this), "fraFreSet");
    auto* grid = frameGrid(frame);

    c.cboChSel = list("cboChSel", frame);
    vsbSelCH = c.vsbSelCH = named(new QScrollBar(Qt::Vertical, frame), "vsbSelCH");
    c.vsbSelCH->setRange(0, kChannelCount + 1);
    c.vsbSelCH->setSingleStep(1);
    c.vsbSelCH->setPageStep(1);
    c.vsbSelCH->setValue(1);
    c.vsbSelCH->setFocusPolicy(Qt::StrongFocus);
    c.vsbSelCH->setFixedSize(18, c.cboChSel->sizeHint().height());
    auto* channelRow = new QHBoxLayout;
    channelRow->setSpacing(2);
    channelRow->addWidget(c.cboChSel, 1);
    channelRow->addWidget(c.vsbSelCH);

    // The frequency boxes keep their own font whatever the language.
    const QFont frequencyFont(gstrFontEng, 10);
    c.txtReceFre = named(new QLineEdit(frame), "txtReceFre");
    c.txtTransFre = named(new QLineEdit(frame), "txtTransFre");
    for (QLineEdit* box : {c.txtReceFre, c.txtTransFre}) {
        box->setFont(frequencyFont);
        // A box's first cursor report, which Qt 6.4 sends just before the focus, makes Orca
        // 43 take the box as already announced and say nothing on the first Tab into it:
        // made here, long before.
        box->setCursorPosition(0);
    }
    c.cboReceQTSel = list("cboReceQTSel", frame);
    c.cboTransQTSel = list("cboTransQTSel", frame);
    c.chkForbidTrans = named(new QCheckBox(frame), "chkForbidTrans");
    c.lblForbidTrans = label("lblForbidTrans", frame, c.chkForbidTrans);
    c.chkShift = named(new QCheckBox(frame), "chkShift");
    c.chkFreReceEquTrans = named(new QCheckBox(frame), "chkFreReceEquTrans");
    c.chkDeteChanData = named(new QCheckBox(frame), "chkDeteChanData");
    cmdConfirm = c.cmdConfirm = named(new QPushButton(frame), "cmdConfirm");
    cmdConfirm->setMinimumWidth(96);

    grid->addWidget(label("lblCh", frame, c.cboChSel), 0, 0);
    grid->addLayout(channelRow, 0, 1);
    grid->addWidget(label("lblReceFre", frame, c.txtReceFre), 1, 0);
    grid->addWidget(c.txtReceFre, 1, 1);
    grid->addWidget(label("lblTransFre", frame, c.txtTransFre), 2, 0);
    grid->addWidget(c.txtTransFre, 2, 1);
    grid->addWidget(label("lblReceQT", frame, c.cboReceQTSel), 3, 0);
    grid->addWidget(c.cboReceQTSel, 3, 1);
    grid->addWidget(label("lblTransQT", frame, c.cboTransQTSel), 4, 0);
    grid->addWidget(c.cboTransQTSel, 4, 1);
    grid->addWidget(c.lblForbidTrans, 5, 0);
    grid->addWidget(c.chkForbidTrans, 5, 1);
    grid->addWidget(c.chkDeteChanData, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);
    grid->addWidget(cmdConfirm, 8, 0, 1, 2, Qt::AlignHCenter);
    grid->setColumnMinimumWidth(1, 130);
    QWidget* hidden[] = {c.chkShift, label("lblShift", frame, c.chkShift), c.chkFreReceEquTrans};
    for (QWidget* widget : hidden)
        widget->hide();
    return framed("picChannelEdit", frame);
}

QWidget* frmMain::buildInformationFrame() {
    auto* frame = named(new QGroupBox(this), "fraFreDisplay");
    auto* holder = frameGrid(frame);
    grid_ = new ChannelGridView(new ChannelTableModel(document_, settings_, messages_), frame);
    holder->addWidget(grid_, 0, 0);
    holder->setRowStretch(1, 1);
    return framed("picChannelInformation", frame);
}

void frmMain::buildDeleteMenu(ChannelEditControls& editor) {
    mnuDelAllData = editor.mnuDelAllData = named(new QMenu(this), "mnuDelAllData");
    editor.mnuChannelData = named(mnuDelAllData->addAction(QString()), "mnuChannelData");
    named(mnuDelAllData->addSeparator(), "ListSeparator06");
    mnuAllData = editor.mnuAllData = named(mnuDelAllData->addAction(QString()), "mnuAllData");
}

// The frames in reading order (model, functions, channel edit, grid); inside the "Channel
// Edit" frame its own order, which puts the channel list last.
void frmMain::setReadingOrder(const ProgrammingListControls& lists, const ChannelEditControls& c) {
    QWidget* order[] = {lists.cboTypeSel,     lists.cboMoniSel,    lists.cboTransTimeSel,
                        lists.cboSqlSel,      lists.cboSavePowSel, lists.cboVoiceHintSel,
                        c.txtReceFre,         c.txtTransFre,       c.cboReceQTSel,
                        c.cboTransQTSel,      c.chkForbidTrans,    c.chkShift,
                        c.chkFreReceEquTrans, c.chkDeteChanData,   c.cmdConfirm,
                        c.cboChSel,           c.vsbSelCH,          grid_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace norvel
