#include "ui/commands/window_radio_commands.h"

#include "config/backups.h"
#include "config/program_folder.h"
#include "link/link_failure_text.h"
#include "link/model_check.h"
#include "link/port_lister.h"
#include "link/radio_session.h"
#include "link/trace_file.h"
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
      lines_(line), line_(lines_), ports_(ports), unsaved_(unsaved),
      programFolder_(std::move(programFolder)), configFile_(store.configFile()),
      cutWrites_(programFolder_), answered_(programFolder_) {
    tmrCommunEnd.setObjectName(QStringLiteral("tmrCommunEnd"));
    tmrCommunEnd.setInterval(kCommunEndInterval);
    connect(&tmrCommunEnd, &QTimer::timeout, this, &WindowRadioCommands::tmrCommunEnd_Timer);
}

PortMap WindowRadioCommands::portMap() const {
    PortMap map(configFile_);
    if (virtualPort_ != 0)
        map.setDevice(virtualPort_, virtualDevice_);
    return map;
}

int WindowRadioCommands::useVirtualRadio(const QString& device, std::unique_ptr<SerialLine> line) {
    lines_.attach(device, std::move(line));
    const std::vector<PortInfo> ports = listPorts(portMap(), ports_);
    const int configured = settings_.comPort;
    const bool configuredIsFree = configured >= kFirstPort && configured <= kLastPort &&
                                  !ports[configured - kFirstPort].exists;
    virtualPort_ = kLastPort;
    if (configuredIsFree) {
        virtualPort_ = configured;
    } else {
        const auto free = std::find_if(ports.begin(), ports.end(),
                                       [](const PortInfo& port) { return !port.exists; });
        if (free != ports.end())
            virtualPort_ = free->number;
    }
    virtualDevice_ = device;
    runPort_ = virtualPort_;
    status_.setCom(QStringLiteral("COM%1").arg(runPort_));
    return virtualPort_;
}

int WindowRadioCommands::sessionPort() const {
    return runPort_ != 0 ? runPort_ : settings_.comPort;
}

void WindowRadioCommands::mnuCommunicate_Click() {
    showPortDialog();
}

void WindowRadioCommands::showPortDialog() {
    PortDialogSetup setup{sessionPort(),
                          settings_.language,
                          settings_.colours.full,
                          portMap(),
                          virtualPort_,
                          answered_.device(),
                          [this](const QString& device) { return testRadio(device); }};
    frmToolCom dialog(std::move(setup), ports_, cutWrites_, messages_, dialogParent_);
    const bool accepted = dialogs_.run(dialog) == QDialog::Accepted;
    if (accepted && dialog.newMapping())
        keepPortMapping(*dialog.newMapping());
    // The virtual radio's number is for this run only and never stored.
    const int chosen = dialog.comPort();
    runPort_ = chosen == virtualPort_ ? chosen : 0;
    if (runPort_ == 0)
        settings_.comPort = chosen;
    status_.setCom(QStringLiteral("COM%1").arg(sessionPort()));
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
    const ProbeResult result = probeRadio(line_, device);
    if (result.radioAnswered())
        noteAnswered(device);
    return result;
}

// The virtual radio is for this run only. A note that cannot be kept only loses the
// proposal of the port dialog.
void WindowRadioCommands::noteAnswered(const QString& device) {
    if (device != virtualDevice_)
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
    if (gblnReadFre) {
        frmCommun_->setProgressMaximum(kReadBlockCount - 1);
        ReadFre();
    } else {
        frmCommun_->setProgressMaximum(kWriteBlockCount - 1);
        WriteFre();
    }
}

// A programming that gives no image is refused before the port is touched.
void WindowRadioCommands::WriteFre() {
    const Programming programming = document_.programming();
    if (!SetConvert(programming, settings_.catalogue).image) {
        messages_.inform(TextId::gstrMsgEncodeFail, PromptIcon::Critical);
        return;
    }
    const QString device = portMap().device(sessionPort());
    if (settings_.checkModelBeforeWrite && !radioMayBeWritten(device, programming))
        return;
    RadioSession session(line_, *this);
    const SessionOutcome outcome = session.WriteFre(device, programming, settings_.catalogue);
    keepTrace("write", outcome, session.failure());
    if (outcome == SessionOutcome::Success) {
        // A note left behind only warns once more before a write that is not needed.
        (void)cutWrites_.clear(device);
        noteAnswered(device);
        startEndTimer();
        status_.setNotice(messages_.text(TextId::gstrCommunOK));
        status_.showFilePath(document_, messages_);
    } else if (outcome == SessionOutcome::CommunicationFailed) {
        failurePath();
    }
}

// Reads the radio and keeps what it holds before it is written over, and asks before
// writing over another model. Nothing is written when the read or the backup fails.
bool WindowRadioCommands::radioMayBeWritten(const QString& device, const Programming& programming) {
    RadioSession session(line_, *this);
    frmCommun_->setProgressMaximum(kReadBlockCount - 1);
    readingBeforeWrite_ = true;
    const SessionOutcome outcome = session.ReadFre(device, programming, settings_.catalogue);
    readingBeforeWrite_ = false;
    keepTrace("backup", outcome, session.failure());
    if (outcome == SessionOutcome::CommunicationFailed)
        failurePath(messages_.text(TextId::gstrMsgNotWrittenUnread));
    if (outcome != SessionOutcome::Success)
        return false;
    if (!keepBackup(session.image(), BackupKind::BeforeWrite, programFolder_)) {
        messages_.inform(
            messages_.text(TextId::gstrMsgNotWrittenNoBackup).arg(backupsFolder(programFolder_)),
            PromptIcon::Critical);
        return false;
    }
    const int language = messages_.textLanguage();
    if (const auto mismatch =
            modelMismatch(session.image(), programming, settings_.catalogue, language)) {
        const QString question = messages_.text(TextId::gstrAskWriteOtherModel)
                                     .arg(modelMismatchText(*mismatch, language));
        if (!messages_.ask(question, PromptIcon::Question))
            return false;
    }
    frmCommun_->setProgressMaximum(kWriteBlockCount - 1);
    return true;
}

void WindowRadioCommands::ReadFre() {
    RadioSession session(line_, *this);
    const QString device = portMap().device(sessionPort());
    const SessionOutcome outcome =
        session.ReadFre(device, document_.programming(), settings_.catalogue);
    keepTrace("read", outcome, session.failure());
    if (outcome == SessionOutcome::Success)
        noteAnswered(device);
    if (outcome == SessionOutcome::Success && comparing_)
        afterCompareRead(session.image());
    else if (outcome == SessionOutcome::Success)
        afterRead(session.image());
    else if (outcome == SessionOutcome::CommunicationFailed)
        failurePath();
}

void WindowRadioCommands::afterRead(const RadioImage& image) {
    const bool backedUp = keepReadBackup(image);
    startEndTimer();
    QString path = document_.filePath();
    if (path.isEmpty())
        path = programPath(programFolder_, gstrTempDataFile);
    // A working file that cannot be made must not cost the data just read.
    touchFile(path);
    loader_.SoftDisplay(image, {TextId::gstrStepRead}, path);
    unsaved_.markKept();
    tellReadDone(backedUp);
    status_.showFilePath(document_, messages_);
    store_.saveSettings();
}

// The window's programming stays as it is; the comparison follows once the dialog is closed.
void WindowRadioCommands::afterCompareRead(const RadioImage& image) {
    const bool backedUp = keepReadBackup(image);
    startEndTimer();
    radioToCompare_ = image;
    tellReadDone(backedUp);
}

// A read whose backup could not be kept says so where a read says it is done.
void WindowRadioCommands::tellReadDone(bool backedUp) {
    status_.setNotice(
        messages_.text(backedUp ? TextId::gstrCommunOK : TextId::gstrCommunOKNoBackup));
}

bool WindowRadioCommands::keepReadBackup(const RadioImage& image) {
    return keepBackup(image, BackupKind::Read, programFolder_).has_value();
}

// For support; a session that never reached the port has nothing to show. A trace that
// cannot be kept is not told: the session's own outcome is what the user acts on.
void WindowRadioCommands::keepTrace(const char* activity, SessionOutcome outcome,
                                    const std::optional<LinkFailure>& failure) {
    if (outcome != SessionOutcome::PortNotSet)
        (void)norvel::keepTrace(line_.trace(), QString::fromLatin1(activity),
                                sessionOutcomeText(outcome, failure), programFolder_);
}

// The dialog stays open at 0, so the user may press its button again.
void WindowRadioCommands::failurePath(const QString& whatHappened) {
    QString informative = failureText();
    if (!whatHappened.isEmpty())
        informative = whatHappened + QStringLiteral("\n\n") + informative;
    messages_.inform(TextId::gstrMsgCommunErr, informative, PromptIcon::Exclamation);
    noteCutWrite();
    if (frmCommun_)
        frmCommun_->setProgress(0);
    if (!gblnReadFre && !document_.filePath().isEmpty())
        status_.showFilePath(document_, messages_);
    status_.setNotice(messages_.text(TextId::gstrCommunFail));
    startEndTimer();
}

// The cause, and for a write cut after the radio took a block, what the radio now holds.
QString WindowRadioCommands::failureText() const {
    const int language = messages_.textLanguage();
    QString text = linkFailureText(failure_, language);
    if (failure_.leftPartlyWritten())
        text += QStringLiteral("\n\n") + cutWriteText(failure_, language);
    return text;
}

// The user has already been told to write again; a note that cannot be kept only loses the
// reminder in the dialog.
void WindowRadioCommands::noteCutWrite() {
    if (!failure_.leftPartlyWritten())
        return;
    (void)cutWrites_.noteCut(failure_);
    if (frmCommun_)
        frmCommun_->showPartlyWritten(cutWriteNote(failure_.device));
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

void WindowRadioCommands::portNotSet() {
    messages_.inform(TextId::gstrMsgSetPort, PromptIcon::Exclamation);
}

// The user picks another port at once; the session then ends without a message of its own.
void WindowRadioCommands::portOpenFailed(const PortOpenFailure&) {
    messages_.inform(TextId::gstrMsgPortFail, failureText(), PromptIcon::Critical);
    if (frmCommun_)
        frmCommun_->reject();
    showPortDialog();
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
    if (ratio >= 1 && !readingBeforeWrite_) {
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
