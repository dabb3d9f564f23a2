#include "ui/dialogs/frm_write_several.h"

#include "config/qt_text.h"
#include "core/csv_text.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/kit/fonts.h"
#include "ui/kit/messenger.h"
#include "ui/kit/spoken_notice.h"
#include "ui/seams/file_chooser.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norvel {
namespace {

// The port's column shows only for a run on several ports.
enum Column { ColumnNumber, ColumnTime, ColumnOutcome, ColumnDifference, ColumnPort, ColumnCount };

template <typename Widget> Widget* named(const char* name, QWidget* parent) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmWriteSeveral::frmWriteSeveral(SeveralRadiosSetup setup, RadiosOnPorts& runs, Messenger& messages,
                                 FileChooser& chooser, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), runs_(runs), messages_(messages),
      chooser_(chooser), runPlan_(setup_.plan) {
    setObjectName(QStringLiteral("frmWriteSeveral"));
    setModal(true);
    buildControls();
    layOut();
    applyLanguage();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    applyDialogBackground(this, setup_.colorFull, {controls.begin(), controls.end()});
    connect(&runs_, &RadiosOnPorts::stepChanged, this, &frmWriteSeveral::showStep);
    connect(&runs_, &RadiosOnPorts::progressed, this, &frmWriteSeveral::showProgress);
    connect(&runs_, &RadiosOnPorts::radioDone, this, &frmWriteSeveral::addRadio);
    enableControls();
    showState();
    resize(640, 480);
}

void frmWriteSeveral::buildControls() {
    chkVerify = named<QCheckBox>("chkVerify", this);
    buildPortList();
    fraNextRadio = named<QGroupBox>("fraNextRadio", this);
    optNextRadio = named<QRadioButton>("optNextRadio", fraNextRadio);
    optWaitRadio = named<QRadioButton>("optWaitRadio", fraNextRadio);
    optNextRadio->setChecked(true);
    lblState = named<QLabel>("lblState", this);
    lblState->setWordWrap(true);
    prgRadio = named<QProgressBar>("prgRadio", this);
    prgRadio->setTextVisible(false);
    lblProgrammed = named<QLabel>("lblProgrammed", this);
    lblFailed = named<QLabel>("lblFailed", this);
    lblRadios = named<QLabel>("lblRadios", this);
    lstRadios = named<QTreeWidget>("lstRadios", this);
    lstRadios->setColumnCount(ColumnCount);
    lstRadios->setRootIsDecorated(false);
    lstRadios->setUniformRowHeights(true);
    lstRadios->setAlternatingRowColors(true);
    lstRadios->header()->setSectionsMovable(false);
    lstRadios->header()->setStretchLastSection(false);
    lstRadios->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstRadios->header()->setSectionResizeMode(ColumnOutcome, QHeaderView::Stretch);
    lstRadios->setColumnHidden(ColumnPort, true);
    lblRadios->setBuddy(lstRadios);
    cmdStart = named<QPushButton>("cmdStart", this);
    cmdStart->setDefault(true);
    cmdNextRadio = named<QPushButton>("cmdNextRadio", this);
    cmdStop = named<QPushButton>("cmdStop", this);
    cmdCopyList = named<QPushButton>("cmdCopyList", this);
    cmdSaveList = named<QPushButton>("cmdSaveList", this);
    cmdClose = named<QPushButton>("cmdClose", this);
    connect(cmdStart, &QPushButton::clicked, this, &frmWriteSeveral::cmdStart_Click);
    connect(cmdNextRadio, &QPushButton::clicked, this, [this] {
        runs_.nextRadio();
        enableControls();
    });
    connect(cmdStop, &QPushButton::clicked, &runs_, &RadiosOnPorts::stop);
    connect(cmdCopyList, &QPushButton::clicked, this, &frmWriteSeveral::cmdCopyList_Click);
    connect(cmdSaveList, &QPushButton::clicked, this, &frmWriteSeveral::cmdSaveList_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmWriteSeveral::reject);
}

// COM1 to COM16, each with its device; the window's port is chosen to begin with.
void frmWriteSeveral::buildPortList() {
    lblPorts = named<QLabel>("lblPorts", this);
    lstPorts = named<QListWidget>("lstPorts", this);
    lstPorts->setFlow(QListView::LeftToRight);
    lstPorts->setWrapping(true);
    lstPorts->setResizeMode(QListView::Adjust);
    lstPorts->setUniformItemSizes(true);
    lstPorts->setMaximumHeight(lstPorts->fontMetrics().height() * 5);
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        auto* item = new QListWidgetItem(QStringLiteral("COM%1").arg(number), lstPorts);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(number == setup_.windowPort ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(QDir::toNativeSeparators(setup_.map.device(number)));
    }
    lblPorts->setBuddy(lstPorts);
    connect(lstPorts, &QListWidget::itemChanged, this, [this] {
        enableControls();
        showState();
    });
}

void frmWriteSeveral::layOut() {
    auto* choices = new QVBoxLayout(fraNextRadio);
    choices->addWidget(optNextRadio);
    choices->addWidget(optWaitRadio);
    auto* counts = new QHBoxLayout;
    counts->addWidget(lblProgrammed);
    counts->addSpacing(24);
    counts->addWidget(lblFailed);
    counts->addStretch(1);
    auto* runButtons = new QHBoxLayout;
    for (QPushButton* button : {cmdStart, cmdNextRadio, cmdStop})
        runButtons->addWidget(button);
    runButtons->addStretch(1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdCopyList);
    listButtons->addWidget(cmdSaveList);
    listButtons->addStretch(1);
    listButtons->addWidget(cmdClose);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblPorts);
    column->addWidget(lstPorts);
    column->addWidget(chkVerify);
    column->addWidget(fraNextRadio);
    column->addLayout(runButtons);
    column->addWidget(lblState);
    column->addWidget(prgRadio);
    column->addLayout(counts);
    column->addWidget(lblRadios);
    column->addWidget(lstRadios, 1);
    column->addLayout(listButtons);
    const QList<QWidget*> tabOrder{lstPorts,    chkVerify,    optNextRadio, optWaitRadio,
                                   cmdStart,    cmdNextRadio, cmdStop,      lstRadios,
                                   cmdCopyList, cmdSaveList,  cmdClose};
    for (qsizetype index = 1; index < tabOrder.size(); ++index)
        setTabOrder(tabOrder[index - 1], tabOrder[index]);
}

void frmWriteSeveral::applyLanguage() {
    setWindowTitle(text(TextId::gstrSeveralCaption));
    setInterfaceFont(this, setup_.plan.language);
    chkVerify->setText(text(TextId::gstrSeveralVerify));
    lblPorts->setText(text(TextId::gstrSeveralPorts));
    lstPorts->setAccessibleName(QString(lblPorts->text()).remove(u'&'));
    fraNextRadio->setTitle(text(TextId::gstrSeveralNextStarts));
    optNextRadio->setText(text(TextId::gstrSeveralOptNext));
    optWaitRadio->setText(text(TextId::gstrSeveralOptWait));
    lblRadios->setText(text(TextId::gstrSeveralList));
    lstRadios->setAccessibleName(QString(lblRadios->text()).remove(u'&'));
    lstRadios->setHeaderLabels(
        {text(TextId::gstrSeveralColNumber), text(TextId::gstrSeveralColTime),
         text(TextId::gstrSeveralColOutcome), text(TextId::gstrSeveralColDifference),
         text(TextId::gstrSeveralColPort)});
    cmdStart->setText(text(TextId::gstrSeveralStart));
    cmdNextRadio->setText(text(TextId::gstrSeveralNext));
    cmdStop->setText(text(TextId::gstrSeveralStop));
    cmdCopyList->setText(text(TextId::gstrSeveralCopy));
    cmdSaveList->setText(text(TextId::gstrSeveralSave));
    cmdClose->setText(text(TextId::gstrSeveralClose));
    showCounts();
}

void frmWriteSeveral::cmdStart_Click() {
    runPlan_ = setup_.plan;
    runPlan_.verify = chkVerify->isChecked();
    const NextRadio next =
        optWaitRadio->isChecked() ? NextRadio::WhenAnswering : NextRadio::OnRequest;
    ports_.clear();
    QStringList devices;
    for (const int number : chosenPorts()) {
        ports_.push_back({number, setup_.map.device(number)});
        devices += ports_.back().device;
    }
    lstRadios->setColumnHidden(ColumnPort, ports_.size() < 2);
    started_ = true;
    runs_.start(runPlan_, devices, next);
    enableControls();
    showState();
}

// The controls that change the run, or would leave it, wait until it is over; Stop is all
// the user needs meanwhile.
void frmWriteSeveral::showStep(int port, RadioAfterRadio::Step step, int radio) {
    using Step = RadioAfterRadio::Step;
    PortState& state = ports_[std::size_t(port)];
    state.step = step;
    state.radio = radio;
    if (step == Step::Writing || step == Step::Verifying)
        state.framed = 0;
    enableControls();
    showState();
    showBar();
}

void frmWriteSeveral::enableControls() {
    const bool idle = runs_.idle();
    for (QWidget* control :
         std::initializer_list<QWidget*>{chkVerify, lstPorts, optNextRadio, optWaitRadio, cmdClose})
        control->setEnabled(idle);
    cmdStart->setEnabled(idle && !chosenPorts().empty());
    cmdStop->setEnabled(!idle);
    const bool awaitingNext = runs_.awaitingNext();
    cmdNextRadio->setEnabled(awaitingNext);
    if (awaitingNext)
        cmdNextRadio->setFocus();
    else if (idle && (!focusWidget() || !focusWidget()->isEnabled()))
        cmdStart->setFocus();
}

// One port's state alone, or a line for each port of the run.
void frmWriteSeveral::showState() {
    if (!started_) {
        QStringList devices;
        for (const int number : chosenPorts())
            devices += QDir::toNativeSeparators(setup_.map.device(number));
        lblState->setText(
            devices.isEmpty()
                ? text(TextId::gstrSeveralNoPort)
                : text(TextId::gstrSeveralReady).arg(devices.join(QStringLiteral(", "))));
        return;
    }
    if (ports_.size() == 1) {
        lblState->setText(stateText(ports_.front()));
        return;
    }
    QStringList lines;
    for (const PortState& port : ports_)
        lines += text(TextId::gstrSeveralPortState)
                     .arg(QStringLiteral("COM%1").arg(port.number), stateText(port));
    lblState->setText(lines.join(u'\n'));
}

QString frmWriteSeveral::stateText(const PortState& port) const {
    using Step = RadioAfterRadio::Step;
    switch (port.step) {
    case Step::Idle:
        break;
    case Step::Writing:
        return text(TextId::gstrSeveralWriting).arg(port.radio);
    case Step::Verifying:
        return text(TextId::gstrSeveralVerifying).arg(port.radio);
    case Step::AwaitingNext:
        return text(TextId::gstrSeveralConnectNext);
    case Step::AwaitingRadio:
        return text(TextId::gstrSeveralAwaitRadio).arg(QDir::toNativeSeparators(port.device));
    case Step::AwaitingGone:
        return text(TextId::gstrSeveralAwaitGone).arg(port.radio);
    }
    return text(TextId::gstrSeveralStopped);
}

void frmWriteSeveral::showProgress(int port, int framed, int total) {
    ports_[std::size_t(port)].framed = framed;
    ports_[std::size_t(port)].total = total;
    showBar();
}

// The blocks of every port's radio under way together.
void frmWriteSeveral::showBar() {
    int framed = 0;
    int total = 0;
    for (const PortState& port : ports_) {
        framed += port.framed;
        total += port.total;
    }
    if (total > 0)
        prgRadio->setMaximum(total);
    prgRadio->setValue(framed);
}

void frmWriteSeveral::addRadio(int port, int radio, const RadioOutcome& outcome) {
    PortState& state = ports_[std::size_t(port)];
    const RadioRow row = radioRow(radio, outcome, runPlan_);
    auto* item = new QTreeWidgetItem(lstRadios);
    item->setText(ColumnNumber, QString::number(row.number));
    item->setText(ColumnTime, row.finished.toString(QStringLiteral("HH:mm:ss")));
    item->setText(ColumnOutcome, row.outcome);
    item->setToolTip(ColumnOutcome, row.outcome);
    item->setText(ColumnDifference, row.firstDifference);
    item->setText(ColumnPort, QStringLiteral("COM%1").arg(state.number));
    lstRadios->scrollToItem(item);
    ++(row.programmed ? programmed_ : failed_);
    if (row.programmed)
        state.framed = state.total;
    showBar();
    showCounts();
    SpokenNotice::sayOutcome(
        text(TextId::gstrSeveralRadioOutcome).arg(row.number).arg(row.outcome));
}

std::vector<int> frmWriteSeveral::chosenPorts() const {
    std::vector<int> numbers;
    for (int row = 0; row < lstPorts->count(); ++row) {
        if (lstPorts->item(row)->checkState() == Qt::Checked)
            numbers.push_back(kFirstPort + row);
    }
    return numbers;
}

void frmWriteSeveral::showCounts() {
    lblProgrammed->setText(text(TextId::gstrSeveralProgrammed).arg(programmed_));
    lblFailed->setText(text(TextId::gstrSeveralFailed).arg(failed_));
}

// The columns as the list shows them.
QString frmWriteSeveral::listCsv() const {
    std::vector<int> columns;
    for (int column = 0; column < ColumnCount; ++column) {
        if (!lstRadios->isColumnHidden(column))
            columns.push_back(column);
    }
    QStringList headings;
    for (const int column : columns)
        headings += lstRadios->headerItem()->text(column);
    auto line = [](const QStringList& fields) {
        std::vector<std::string> cells;
        for (const QString& field : fields)
            cells.push_back(field.toStdString());
        return QString::fromStdString(csvLine(cells));
    };
    QString csv = line(headings);
    for (int index = 0; index < lstRadios->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = lstRadios->topLevelItem(index);
        QStringList fields;
        for (const int column : columns)
            fields += item->text(column);
        csv += line(fields);
    }
    return csv;
}

void frmWriteSeveral::cmdCopyList_Click() {
    QGuiApplication::clipboard()->setText(listCsv());
}

void frmWriteSeveral::cmdSaveList_Click() {
    const QString path = chooser_.chooseFileToSave(
        {text(TextId::gstrSeveralCsvFilter),
         QDir(setup_.plan.programFolder).filePath(QStringLiteral("radios.csv")),
         QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    QFile file(path);
    const QByteArray bytes = listCsv().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        messages_.inform(text(TextId::gstrSeveralSaveFailed)
                             .arg(QDir::toNativeSeparators(path), file.errorString()),
                         PromptIcon::Exclamation);
}

// Escape and the close box end the dialog only between runs.
void frmWriteSeveral::reject() {
    if (runs_.idle())
        QDialog::reject();
}

QString frmWriteSeveral::text(TextId id) const {
    return qtText(id, setup_.plan.language);
}

} // namespace norvel
