#include "ui/commands/window_radio_commands.h"

#include "config/backups.h"
#include "config/program_folder.h"
#include "link/link_failure_text.h"
#include "link/model_check.h"
#include "link/port_lister.h"
#include "link/programming_protocol.h"
#include "ui/commands/programming_comparison.h"
#include "ui/dialogs/frm_commun.h"
#include "ui/dialogs/frm_tool_com.h"
#include "ui/document/programming_document.h"
#include "ui/document/programming_loader.h"
#include "ui/document/unsaved_work.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"
#include "ui/seams/settings_store.h"
#include "ui/window/status_panels.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <utility>

namespace norvel {
namespace {

constexpr int kCommunEndInterval = 3000;

// Opened for reading and writing, so a missing file is created empty and an existing one
// keeps its content.
void touchFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        file.open(QIODevice::ReadWrite);
}

} // namespace

WindowRadioCommands::WindowRadioCommands(ProgrammingDocument& document, WindowSettings& settings,
                                         Messenger& messages, SettingsStore& store,
                                         StatusPanels& status, DialogRunner& dialogs,
                                         QWidget* dialogParent, ProgrammingLoader& loader,
                                         ProgrammingComparison& comparison, SerialLine& line,
                                         const PortLister& ports, UnsavedWork& unsaved,
                                         QString programFolder)
    : document_(document), settings_(settings), messages_(messages), store_(store), status_(status),
      dialogs_(dialogs), dialogParent_(dialogParent), loader_(loader), comparison_(comparison),
      lines_(line),
      signals_([this](const ModelMismatch& mismatch) { return writeOtherModel(mismatch); }),
      ports_(ports), unsaved_(unsaved), programFolder_(std::move(programFolder)),
      configFile_(store.configFile()), cutWrites_(programFolder_), answered_(programFolder_),
      port_(settings, status) {
    tmrCommunEnd.setObjectName(QStringLiteral("tmrCommunEnd"));
    tmrCommunEnd.setInterval(kCommunEndInterval);
    connect(&tmrCommunEnd, &QTimer::timeout, this, &WindowRadioCommands::tmrCommunEnd_Timer);
    connect(&signals_, &SessionSignals::stepStarted, this, &WindowRadioCommands::stepStarting);
    connect(&signals_, &SessionSignals::handshakeStarted, this,
            &WindowRadioCommands::handshakeStarting);
    connect(&signals_, &SessionSignals::progressed, this, &WindowRadioCommands::PercentShow);
}

PortMap WindowRadioCommands::portMap() const {
    PortMap map(configFile_);
    if (port_.virtualNumber() != 0)
        map.setDevice(port_.virtualNumber(), port_.virtualDevice());
    return map;
}

int WindowRadioCommands::useVirtualRadio(const QString& device, std::unique_ptr<SerialLine> line) {
    lines_.attach(device, std::move(line));
    const std::vector<PortInfo> ports = listPorts(portMap(), ports_);
    const int configured = settings_.comPort;
    const bool configuredIsFree = configured >= kFirstPort && configured <= kLastPort &&
                                  !ports[configured - kFirstPort].exists;
    int number = kLastPort;
    if (configuredIsFree) {
        number = configured;
    } else {
        const auto free = std::find_if(ports.begin(), ports.end(),
                                       [](const PortInfo& port) { return !port.exists; });
        if (free != ports.end())
            number = free->number;
    }
    port_.useVirtual(number, device);
    return number;
}

int WindowRadioCommands::sessionPort() const {
    return port_.number();
}

void WindowRadioCommands::mnuCommunicate_Click() {
    showPortDialog();
}

void WindowRadioCommands::showPortDialog() {
    PortDialogSetup setup{sessionPort(),
                          settings_.language,
                          settings_.colours.full,
                          portMap(),
                          port_.virtualNumber(),
                          answered_.device(),
                          [this](const QString& device) { return testRadio(device); }};
    frmToolCom dialog(std::move(setup), ports_, cutWrites_, messages_, dialogParent_);
    const bool accepted = dialogs_.run(dialog) == QDialog::Accepted;
    if (accepted && dialog.newMapping())
        keepPortMapping(*dialog.newMapping());
    port_.choose(dialog.comPort());
    store_.saveSettings();
}

void WindowRadioCommands::keepPortMapping(const PortMapping& mapping) {
    const QString key = QStringLiteral("COM%1").arg(mapping.number);
    if (!store_.savePortDevice(key, mapping.device))
        messages_.inform(
            messages_.text(TextId::gstrMsgPortMapNotKept)
                .arg(QString::number(mapping.number), mapping.device, configFile_.filePath()),
            PromptIcon::Exclamation);
}

// The radio test writes nothing to the radio or the settings; only where a radio answered
// is noted.
ProbeResult WindowRadioCommands::testRadio(const QString& device) {
    ProbeResult result;
    worker_.run([this, &device, &result] { result = probeRadio(lines_, device); });
    if (result.radioAnswered())
        noteAnswered(device);
    return result;
}

// The virtual radio is for this run only. A note that cannot be kept only loses the
// proposal of the port dialog.
void WindowRadioCommands::noteAnswered(const QString& device) {
    if (device != port_.virtualDevice())
        (void)answered_.note(device);
}

void WindowRadioCommands::mnuCompareRadio_Click() {
    comparing_ = true;
    showCommunicationDialog(true);
    comparing_ = false;
    if (const std::optional<RadioImage> image = std::exchange(radioToCompare_, std::nullopt))
        comparison_.compareWith(comparison_.decodeAside(*image),
                                messages_.text(TextId::gstrCmpRadio));
}

void WindowRadioCommands::showCommunicationDialog(bool readFre) {
    gblnReadFre = readFre;
    frmCommun dialog(readFre, settings_.language, settings_.colours.full, dialogParent_);
    if (const QString note = cutWriteNote(portMap().device(sessionPort())); !note.isEmpty())
        dialog.showPartlyWritten(note);
    connect(&dialog, &frmCommun::cmdRW_Clicked, this, &WindowRadioCommands::cmdRW_Click);
    frmCommun_ = &dialog;
    dialogs_.run(dialog);
    frmCommun_ = nullptr;
}

void WindowRadioCommands::cmdRW_Click() {
    if (gblnReadFre)
        ReadFre();
    else
        WriteFre();
}

RadioPlan WindowRadioCommands::sessionPlan() const {
    RadioPlan plan;
    plan.device = portMap().device(sessionPort());
    plan.programming = document_.programming();
    plan.catalogue = settings_.catalogue;
    plan.programFolder = programFolder_;
    plan.noteAnswered = plan.device != port_.virtualDevice();
    plan.language = messages_.textLanguage();
    return plan;
}

void WindowRadioCommands::WriteFre() {
    RadioPlan plan = sessionPlan();
    plan.checkModel = settings_.checkModelBeforeWrite;
    plan.verify = settings_.verifyAfterWrite;
    afterWrite(runProcedure([&plan](RadioProcedure& procedure) { return procedure.write(plan); }));
}

// The dialog stays open and cannot be closed while the session runs.
RadioOutcome
WindowRadioCommands::runProcedure(const std::function<RadioOutcome(RadioProcedure&)>& steps) {
    RadioOutcome outcome;
    if (frmCommun_)
        frmCommun_->setSessionRunning(true);
    worker_.run([this, &steps, &outcome] {
        RadioProcedure procedure(lines_, signals_);
        outcome = steps(procedure);
    });
    if (frmCommun_)
        frmCommun_->setSessionRunning(false);
    return outcome;
}

// With the model check the radio is read and kept first, and nothing is written when that
// fails or the user keeps another model as it is.
void WindowRadioCommands::afterWrite(const RadioOutcome& outcome) {
    switch (outcome.end) {
    case RadioEnd::Done:
        startEndTimer();
        status_.setOutcome(messages_.text(TextId::gstrCommunOK));
        status_.showFilePath(document_, messages_);
        return;
    case RadioEnd::BackupNotKept:
        messages_.inform(
            messages_.text(TextId::gstrMsgNotWrittenNoBackup).arg(backupsFolder(programFolder_)),
            PromptIcon::Critical);
        return;
    case RadioEnd::OtherModel:
        return;
    case RadioEnd::ReadBackDiffers:
        tellMismatch(*outcome.difference);
        return;
    default:
        afterFailedSession(outcome);
    }
}

void WindowRadioCommands::afterFailedSession(const RadioOutcome& outcome) {
    switch (outcome.end) {
    case RadioEnd::CannotEncode:
        messages_.inform(TextId::gstrMsgEncodeFail, PromptIcon::Critical);
        return;
    case RadioEnd::PortNotSet:
        messages_.inform(TextId::gstrMsgSetPort, PromptIcon::Exclamation);
        return;
    case RadioEnd::PortNotOpened:
        portOpenFailed(*outcome.failure);
        return;
    default:
        break;
    }
    QString whatHappened;
    if (outcome.step == RadioStep::Backup)
        whatHappened = messages_.text(TextId::gstrMsgNotWrittenUnread);
    else if (outcome.step == RadioStep::Verify)
        whatHappened = messages_.text(TextId::gstrMsgWrittenUnverified);
    failurePath(*outcome.failure, whatHappened);
}

void WindowRadioCommands::ReadFre() {
    const RadioPlan plan = sessionPlan();
    const RadioOutcome outcome =
        runProcedure([&plan](RadioProcedure& procedure) { return procedure.read(plan); });
    if (outcome.end != RadioEnd::Done)
        afterFailedSession(outcome);
    else if (comparing_)
        afterCompareRead(outcome);
    else
        afterRead(outcome);
}

void WindowRadioCommands::afterRead(const RadioOutcome& outcome) {
    startEndTimer();
    QString path = document_.filePath();
    if (path.isEmpty())
        path = programPath(programFolder_, gstrTempDataFile);
    // A working file that cannot be made must not cost the data just read.
    touchFile(path);
    loader_.SoftDisplay(outcome.image, {TextId::gstrStepRead}, path);
    unsaved_.markKept();
    tellReadDone(outcome);
    status_.showFilePath(document_, messages_);
    store_.saveSettings();
}

// The window's programming stays as it is; the comparison follows once the dialog is closed.
void WindowRadioCommands::afterCompareRead(const RadioOutcome& outcome) {
    startEndTimer();
    radioToCompare_ = outcome.image;
    tellReadDone(outcome);
}

// A read whose backup could not be kept says so where a read says it is done.
void WindowRadioCommands::tellReadDone(const RadioOutcome& outcome) {
    status_.setOutcome(messages_.text(outcome.backupPath.isEmpty() ? TextId::gstrCommunOKNoBackup
                                                                   : TextId::gstrCommunOK));
}

// A cut write is noted by the procedure already; the dialog offers to write again.
void WindowRadioCommands::failurePath(const LinkFailure& failure, const QString& whatHappened) {
    QString informative = failureText(failure);
    if (!whatHappened.isEmpty())
        informative = whatHappened + QStringLiteral("\n\n") + informative;
    messages_.inform(TextId::gstrMsgCommunErr, informative, PromptIcon::Exclamation);
    if (failure.leftPartlyWritten() && frmCommun_)
        frmCommun_->showPartlyWritten(cutWriteNote(failure.device));
    showFailure();
}

void WindowRadioCommands::tellMismatch(const ByteMismatch& mismatch) {
    messages_.inform(messages_.text(TextId::gstrMsgVerifyMismatch)
                         .arg(hexText(mismatch.radioAddress, 3), hexText(mismatch.read, 2),
                              hexText(mismatch.written, 2)),
                     PromptIcon::Exclamation);
    showFailure();
}

// The dialog stays open at 0, so the user may press its button again.
void WindowRadioCommands::showFailure() {
    if (frmCommun_)
        frmCommun_->setProgress(0);
    if (!gblnReadFre && !document_.filePath().isEmpty())
        status_.showFilePath(document_, messages_);
    status_.setOutcome(messages_.text(TextId::gstrCommunFail));
    startEndTimer();
}

// The cause, and for a write cut after the radio took a block, what the radio now holds.
QString WindowRadioCommands::failureText(const LinkFailure& failure) const {
    const int language = messages_.textLanguage();
    QString text = linkFailureText(failure, language);
    if (failure.leftPartlyWritten())
        text += QStringLiteral("\n\n") + cutWriteText(failure, language);
    return text;
}

QString WindowRadioCommands::cutWriteNote(const QString& device) const {
    const std::optional<CutWrite> cut = cutWrites_.find(device);
    if (!cut)
        return {};
    return messages_.text(TextId::gstrMsgCutWriteKept)
        .arg(cut->device, QString::number(cut->blocksWritten), QString::number(cut->blockTotal));
}

void WindowRadioCommands::startEndTimer() {
    gintCommunEndCnt = 0;
    tmrCommunEnd.start();
}

void WindowRadioCommands::tmrCommunEnd_Timer() {
    ++gintCommunEndCnt;
    if (gintCommunEndCnt > 1) {
        tmrCommunEnd.stop();
        status_.setNotice(QString());
        status_.setNotice(messages_.text(TextId::gstrReady));
    }
}

// The user picks another port at once; the session then ends without a message of its own.
void WindowRadioCommands::portOpenFailed(const LinkFailure& failure) {
    messages_.inform(TextId::gstrMsgPortFail, failureText(failure), PromptIcon::Critical);
    if (frmCommun_)
        frmCommun_->reject();
    showPortDialog();
}

// Each session sets the bar's range; only the procedure's last one ends the dialog.
void WindowRadioCommands::stepStarting(RadioStep step) {
    const bool writing = step == RadioStep::Write;
    if (frmCommun_)
        frmCommun_->setProgressMaximum((writing ? kWriteBlockCount : kReadBlockCount) - 1);
    lastStep_ = step == RadioStep::Read || step == RadioStep::Verify ||
                (writing && !settings_.verifyAfterWrite);
}

// The radio's content is backed up by now.
bool WindowRadioCommands::writeOtherModel(const ModelMismatch& mismatch) {
    return messages_.ask(messages_.text(TextId::gstrAskWriteOtherModel)
                             .arg(modelMismatchText(mismatch, messages_.textLanguage())),
                         PromptIcon::Question);
}

void WindowRadioCommands::handshakeStarting() {
    tmrCommunEnd.stop();
}

// Runs before each block is framed; the status text changes at most every ten percent.
void WindowRadioCommands::PercentShow(int framed, int total) {
    if (framed > total || !frmCommun_)
        return;
    frmCommun_->setProgress(framed);
    const double ratio = double(framed + 1) / total;
    if (ratio >= 1 && lastStep_) {
        status_.setNotice(messages_.text(TextId::gstrCommunOK));
        gintPercentShown = 0;
        frmCommun_->accept();
        return;
    }
    const int percent = int(std::lround(ratio * 100));
    const int tens = percent / 10 * 10;
    const QString communicating =
        messages_.text(TextId::gstrCommunicating) + QStringLiteral("    ");
    if (tens == 0) {
        status_.setNotice(communicating);
        gintPercentShown = 0;
    } else if (tens != gintPercentShown) {
        status_.setNotice(communicating);
        gintPercentShown = tens;
    }
}

} // namespace norvel
