#include "ui/channel_grid_widget.h"
#include "ui/fonts.h"
#include "ui/frm_main.h"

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

QComboBox* list(const char* name, QWidget* parent) {
    auto* box = named(new QComboBox(parent), name);
    box->setMaxVisibleItems(16);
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

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(buildModelFrame());
    left->addWidget(buildFunctionFrame(), 1);
    columns->addLayout(left);
    columns->addWidget(buildChannelEditFrame());
    columns->addWidget(buildInformationFrame(), 1);
    setCentralWidget(central);

    bars_ = std::make_unique<CommandBars>(*this);
    buildDeleteMenu();
    setEditorTabOrder();
}

QWidget* frmMain::buildModelFrame() {
    auto* frame = named(new QGroupBox(this), "fraTypeSel");
    auto* grid = frameGrid(frame);
    lblType = label("lblType", frame);
    cboTypeSel = list("cboTypeSel", frame);
    lblFre = label("lblFre", frame);
    lblFreVal = label("lblFreVal", frame);
    grid->addWidget(lblType, 0, 0);
    grid->addWidget(cboTypeSel, 0, 1);
    grid->addWidget(lblFre, 1, 0);
    grid->addWidget(lblFreVal, 1, 1);
    grid->setColumnStretch(1, 1);
    return framed("picTypeSel", frame);
}

QWidget* frmMain::buildFunctionFrame() {
    auto* frame = named(new QGroupBox(this), "fraFuncSet");
    auto* grid = frameGrid(frame);
    cboMoniSel = list("cboMoniSel", frame);
    cboTransTimeSel = list("cboTransTimeSel", frame);
    cboSqlSel = list("cboSqlSel", frame);
    cboSavePowSel = list("cboSavePowSel", frame);
    cboVoiceHintSel = list("cboVoiceHintSel", frame);
    const std::pair<const char*, QComboBox*> rows[] = {
        {"lblMoni", cboMoniSel},       {"lblTransTimer", cboTransTimeSel}, {"lblSql", cboSqlSel},
        {"lblSavePow", cboSavePowSel}, {"lblVoiceHint", cboVoiceHintSel},
    };
    int row = 0;
    for (const auto& [labelName, box] : rows) {
        grid->addWidget(label(labelName, frame), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    buildHiddenFunctionControls(frame);
    return framed("picSetFunction", frame);
}

// Settings the radio image does not carry, or that the user does not set directly: they
// exist and hold their state, but are never shown.
void frmMain::buildHiddenFunctionControls(QGroupBox* frame) {
    cboWideNarrow = list("cboWideNarrow", frame);
    cboTransPower = list("cboTransPower", frame);
    cboScan = list("cboScan", frame);
    for (QComboBox* twoItems : {cboWideNarrow, cboTransPower, cboScan})
        twoItems->addItems({QString(), QString()});
    chkScan = named(new QCheckBox(frame), "chkScan");
    QWidget* hidden[] = {cboWideNarrow,
                         label("lblWideNarrow", frame),
                         cboTransPower,
                         label("lblTransPower", frame),
                         cboScan,
                         label("lblScan", frame),
                         label("lblFuncScan", frame),
                         chkScan};
    for (QWidget* widget : hidden)
        widget->hide();
}

QWidget* frmMain::buildChannelEditFrame() {
    auto* frame = named(new QGroupBox(this), "fraFreSet");
    auto* grid = frameGrid(frame);

    cboChSel = list("cboChSel", frame);
    vsbSelCH = named(new QScrollBar(Qt::Vertical, frame), "vsbSelCH");
    vsbSelCH->setRange(0, kChannelCount + 1);
    vsbSelCH->setSingleStep(1);
    vsbSelCH->setPageStep(1);
    vsbSelCH->setValue(1);
    vsbSelCH->setFocusPolicy(Qt::StrongFocus);
    vsbSelCH->setFixedSize(18, cboChSel->sizeHint().height());
    auto* channelRow = new QHBoxLayout;
    channelRow->setSpacing(2);
    channelRow->addWidget(cboChSel, 1);
    channelRow->addWidget(vsbSelCH);

    // The frequency boxes keep their own font whatever the language.
    const QFont frequencyFont(gstrFontEng, 10);
    txtReceFre = named(new QLineEdit(frame), "txtReceFre");
    txtTransFre = named(new QLineEdit(frame), "txtTransFre");
    for (QLineEdit* box : {txtReceFre, txtTransFre})
        box->setFont(frequencyFont);
    cboReceQTSel = list("cboReceQTSel", frame);
    cboTransQTSel = list("cboTransQTSel", frame);
    lblForbidTrans = label("lblForbidTrans", frame);
    chkForbidTrans = named(new QCheckBox(frame), "chkForbidTrans");
    chkShift = named(new QCheckBox(frame), "chkShift");
    chkFreReceEquTrans = named(new QCheckBox(frame), "chkFreReceEquTrans");
    chkDeteChanData = named(new QCheckBox(frame), "chkDeteChanData");
    cmdConfirm = named(new QPushButton(frame), "cmdConfirm");
    cmdConfirm->setMinimumWidth(96);

    grid->addWidget(label("lblCh", frame), 0, 0);
    grid->addLayout(channelRow, 0, 1);
    grid->addWidget(label("lblReceFre", frame), 1, 0);
    grid->addWidget(txtReceFre, 1, 1);
    grid->addWidget(label("lblTransFre", frame), 2, 0);
    grid->addWidget(txtTransFre, 2, 1);
    grid->addWidget(label("lblReceQT", frame), 3, 0);
    grid->addWidget(cboReceQTSel, 3, 1);
    grid->addWidget(label("lblTransQT", frame), 4, 0);
    grid->addWidget(cboTransQTSel, 4, 1);
    grid->addWidget(lblForbidTrans, 5, 0);
    grid->addWidget(chkForbidTrans, 5, 1);
    grid->addWidget(chkDeteChanData, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);
    grid->addWidget(cmdConfirm, 8, 0, 1, 2, Qt::AlignHCenter);
    grid->setColumnMinimumWidth(1, 130);
    QWidget* hidden[] = {chkShift, label("lblShift", frame), chkFreReceEquTrans};
    for (QWidget* widget : hidden)
        widget->hide();
    return framed("picChannelEdit", frame);
}

QWidget* frmMain::buildInformationFrame() {
    auto* frame = named(new QGroupBox(this), "fraFreDisplay");
    auto* holder = frameGrid(frame);
    grid_ = new ChannelGridWidget(frame);
    holder->addWidget(grid_, 0, 0);
    holder->setRowStretch(1, 1);
    return framed("picChannelInformation", frame);
}

void frmMain::buildDeleteMenu() {
    mnuDelAllData = named(new QMenu(this), "mnuDelAllData");
    mnuChannelData = named(mnuDelAllData->addAction(QString()), "mnuChannelData");
    named(mnuDelAllData->addSeparator(), "ListSeparator06");
    mnuAllData = named(mnuDelAllData->addAction(QString()), "mnuAllData");
}

void frmMain::setEditorTabOrder() {
    QWidget* order[] = {
        txtReceFre,         txtTransFre,     cboReceQTSel, cboTransQTSel, chkForbidTrans, chkShift,
        chkFreReceEquTrans, chkDeteChanData, cmdConfirm,   cboChSel,      vsbSelCH};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmMain::connectHandlers() {
    connect(cboTypeSel, &QComboBox::activated, this, &frmMain::cboTypeSel_Click);
    connect(cboChSel, &QComboBox::activated, this, &frmMain::cboChSel_Click);
    connect(vsbSelCH, &QScrollBar::valueChanged, this, &frmMain::vsbSelCH_Change);
    connect(txtReceFre, &QLineEdit::textEdited, this, &frmMain::txtReceFre_Change);
    connect(txtTransFre, &QLineEdit::textEdited, this, &frmMain::txtTransFre_Change);
    connect(chkFreReceEquTrans, &QCheckBox::clicked, this, &frmMain::chkFreReceEquTrans_Click);
    connect(chkDeteChanData, &QCheckBox::clicked, this, &frmMain::chkDeteChanData_Click);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmMain::cmdConfirm_Click);
    connect(grid_, &ChannelGridWidget::cellClicked, this, &frmMain::txtChannel_Click);
    connect(grid_, &ChannelGridWidget::cellRightPressed, this, &frmMain::txtChannel_RightPressed);
    connect(mnuChannelData, &QAction::triggered, this, &frmMain::mnuChannelData_Click);
    connect(mnuAllData, &QAction::triggered, this, &frmMain::mnuAllData_Click);
    for (QObject* watched : std::initializer_list<QObject*>{txtReceFre, txtTransFre, cboReceQTSel,
                                                            cboTransQTSel, lblForbidTrans})
        watched->installEventFilter(this);
}

} // namespace norvel
