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
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norvel {
namespace {

enum Column { ColumnNumber, ColumnTime, ColumnOutcome, ColumnDifference, ColumnCount };

template <typename Widget> Widget* named(const char* name, QWidget* parent) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmWriteSeveral::frmWriteSeveral(const RadioPlan& plan, RadioWorker& worker, SerialLine& line,
                                 Messenger& messages, FileChooser& chooser, std::uint32_t colorFull,
                                 QWidget* parent)
    : QDialog(parent), plan_(plan), messages_(messages), chooser_(chooser), runPlan_(plan),
      runner_(worker, line) {
    setObjectName(QStringLiteral("frmWriteSeveral"));
    setModal(true);
    buildControls();
    layOut();
    applyLanguage();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    applyDialogBackground(this, colorFull, {controls.begin(), controls.end()});
    connect(&runner_, &RadioAfterRadio::stepChanged, this, &frmWriteSeveral::showStep);
    connect(&runner_, &RadioAfterRadio::progressed, this, &frmWriteSeveral::showProgress);
    connect(&runner_, &RadioAfterRadio::radioDone, this, &frmWriteSeveral::addRadio);
    showStep(RadioAfterRadio::Step::Idle, 0);
    resize(640, 420);
}

void frmWriteSeveral::buildControls() {
    chkVerify = named<QCheckBox>("chkVerify", this);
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
    lblRadios->setBuddy(lstRadios);
    cmdStart = named<QPushButton>("cmdStart", this);
    cmdStart->setDefault(true);
    cmdNextRadio = named<QPushButton>("cmdNextRadio", this);
    cmdStop = named<QPushButton>("cmdStop", this);
    cmdCopyList = named<QPushButton>("cmdCopyList", this);
    cmdSaveList = named<QPushButton>("cmdSaveList", this);
    cmdClose = named<QPushButton>("cmdClose", this);
    connect(cmdStart, &QPushButton::clicked, this, &frmWriteSeveral::cmdStart_Click);
    connect(cmdNextRadio, &QPushButton::clicked, &runner_, &RadioAfterRadio::nextRadio);
    connect(cmdStop, &QPushButton::clicked, &runner_, &RadioAfterRadio::stop);
    connect(cmdCopyList, &QPushButton::clicked, this, &frmWriteSeveral::cmdCopyList_Click);
    connect(cmdSaveList, &QPushButton::clicked, this, &frmWriteSeveral::cmdSaveList_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmWriteSeveral::reject);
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
    column->addWidget(chkVerify);
    column->addWidget(fraNextRadio);
    column->addLayout(runButtons);
    column->addWidget(lblState);
    column->addWidget(prgRadio);
    column->addLayout(counts);
    column->addWidget(lblRadios);
    column->addWidget(lstRadios, 1);
    column->addLayout(listButtons);
    const QList<QWidget*> tabOrder{chkVerify, optNextRadio, optWaitRadio, cmdStart,    cmdNextRadio,
                                   cmdStop,   lstRadios,    cmdCopyList,  cmdSaveList, cmdClose};
    for (qsizetype index = 1; index < tabOrder.size(); ++index)
        setTabOrder(tabOrder[index - 1], tabOrder[index]);
}

void frmWriteSeveral::applyLanguage() {
    setWindowTitle(text(TextId::gstrSeveralCaption));
    setInterfaceFont(this, plan_.language);
    chkVerify->setText(text(TextId::gstrSeveralVerify));
    fraNextRadio->setTitle(text(TextId::gstrSeveralNextStarts));
    optNextRadio->setText(text(TextId::gstrSeveralOptNext));
    optWaitRadio->setText(text(TextId::gstrSeveralOptWait));
    lblRadios->setText(text(TextId::gstrSeveralList));
    lstRadios->setAccessibleName(QString(lblRadios->text()).remove(u'&'));
    lstRadios->setHeaderLabels(
        {text(TextId::gstrSeveralColNumber), text(TextId::gstrSeveralColTime),
         text(TextId::gstrSeveralColOutcome), text(TextId::gstrSeveralColDifference)});
    cmdStart->setText(text(TextId::gstrSeveralStart));
    cmdNextRadio->setText(text(TextId::gstrSeveralNext));
    cmdStop->setText(text(TextId::gstrSeveralStop));
    cmdCopyList->setText(text(TextId::gstrSeveralCopy));
    cmdSaveList->setText(text(TextId::gstrSeveralSave));
    cmdClose->setText(text(TextId::gstrSeveralClose));
    showCounts();
}

// The controls wait for the run's first step, so that a second click starts nothing.
void frmWriteSeveral::cmdStart_Click() {
    runPlan_ = plan_;
    runPlan_.verify = chkVerify->isChecked();
    const NextRadio next =
        optWaitRadio->isChecked() ? NextRadio::WhenAnswering : NextRadio::OnRequest;
    started_ = true;
    radios_ = 0;
    cmdStart->setEnabled(false);
    runner_.start(runPlan_, next, radios_);
}

// The controls that change the run, or would leave it, wait until it is over; Stop is all
// the user needs meanwhile.
void frmWriteSeveral::showStep(RadioAfterRadio::Step step, int radio) {
    using Step = RadioAfterRadio::Step;
    step_ = step;
    const bool idle = step == Step::Idle;
    for (QWidget* control :
         std::initializer_list<QWidget*>{chkVerify, optNextRadio, optWaitRadio, cmdStart, cmdClose})
        control->setEnabled(idle);
    cmdStop->setEnabled(!idle);
    cmdNextRadio->setEnabled(step == Step::AwaitingNext);
    if (step == Step::AwaitingNext)
        cmdNextRadio->setFocus();
    else if (idle && (!focusWidget() || !focusWidget()->isEnabled()))
        cmdStart->setFocus();
    const QString device = QDir::toNativeSeparators(plan_.device);
    switch (step) {
    case Step::Idle:
        lblState->setText(started_ ? text(TextId::gstrSeveralStopped)
                                   : text(TextId::gstrSeveralReady).arg(device));
        break;
    case Step::Writing:
        lblState->setText(text(TextId::gstrSeveralWriting).arg(radio));
        break;
    case Step::Verifying:
        lblState->setText(text(TextId::gstrSeveralVerifying).arg(radio));
        break;
    case Step::AwaitingNext:
        lblState->setText(text(TextId::gstrSeveralConnectNext));
        break;
    case Step::AwaitingRadio:
        lblState->setText(text(TextId::gstrSeveralAwaitRadio).arg(device));
        break;
    case Step::AwaitingGone:
        lblState->setText(text(TextId::gstrSeveralAwaitGone).arg(radio));
        break;
    }
    if (step == Step::Writing || step == Step::Verifying)
        prgRadio->setValue(0);
}

void frmWriteSeveral::showProgress(int framed, int total) {
    prgRadio->setMaximum(total);
    prgRadio->setValue(framed);
}

void frmWriteSeveral::addRadio(int radio, const RadioOutcome& outcome) {
    const RadioRow row = radioRow(radio, outcome, runPlan_);
    auto* item = new QTreeWidgetItem(lstRadios);
    item->setText(ColumnNumber, QString::number(row.number));
    item->setText(ColumnTime, row.finished.toString(QStringLiteral("HH:mm:ss")));
    item->setText(ColumnOutcome, row.outcome);
    item->setToolTip(ColumnOutcome, row.outcome);
    item->setText(ColumnDifference, row.firstDifference);
    lstRadios->scrollToItem(item);
    ++(row.programmed ? programmed_ : failed_);
    if (row.programmed)
        prgRadio->setValue(prgRadio->maximum());
    showCounts();
    SpokenNotice::sayOutcome(
        text(TextId::gstrSeveralRadioOutcome).arg(row.number).arg(row.outcome));
}

void frmWriteSeveral::showCounts() {
    lblProgrammed->setText(text(TextId::gstrSeveralProgrammed).arg(programmed_));
    lblFailed->setText(text(TextId::gstrSeveralFailed).arg(failed_));
}

QString frmWriteSeveral::listCsv() const {
    QStringList headings;
    for (int column = 0; column < ColumnCount; ++column)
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
        for (int column = 0; column < ColumnCount; ++column)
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
         QDir(plan_.programFolder).filePath(QStringLiteral("radios.csv")), QStringLiteral("csv")});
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
    if (step_ == RadioAfterRadio::Step::Idle && cmdStart->isEnabled())
        QDialog::reject();
}

QString frmWriteSeveral::text(TextId id) const {
    return qtText(id, plan_.language);
}

} // namespace norvel
