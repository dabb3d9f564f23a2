#include "ui/commands/window_radio_commands.h"

#include "config/backups.h"
#include "config/program_folder.h"
#include "link/radio_session.h"
#include "link/trace_file.h"
#include "ui/commands/compare_programmings.h"
#include "ui/dialogs/frm_commun.h"
#include "ui/dialogs/frm_tool_com.h"
#include "ui/document/programming_loader.h"
#include "ui/document/unsaved_work.h"
#include "ui/window/frm_main.h"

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

WindowRadioCommands::WindowRadioCommands(frmMain& window, SerialLine& line, UnsavedWork& unsaved,
                                         QString programFolder)
    : window_(window), lines_(line), line_(lines_), unsaved_(unsaved),
      programFolder_(std::move(programFolder)),
      configFile_(programPath(programFolder_, gstrConfigFile)) {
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
    const std::vector<PortInfo> ports = listPorts(portMap());
    const int configured = window_.settings().comPort;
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
    return virtualPort_;
}

void WindowRadioCommands::mnuCommunicate_Click() {
    showPortDialog();
}

void WindowRadioCommands::showPortDialog() {
    frmToolCom dialog(window_.settings().comPort, window_.settings().language,
                      window_.settings().colours.full, listPorts(portMap()), virtualPort_,
                      &window_);
    window_.dialogRunner().run(dialog);
    window_.settings().comPort = dialog.comPort();
    window_.status().setCom(QStringLiteral("COM%1").arg(window_.settings().comPort));
    window_.saveSettings();
}

void WindowRadioCommands::mnuCompareRadio_Click() {
    comparing_ = true;
    showCommunicationDialog(true);
    comparing_ = false;
    if (const std::optional<RadioImage> image = std::exchange(radioToCompare_, std::nullopt))
        compareWithWindow(window_, decodeAside(window_, *image),
                          window_.messages().text(TextId::gstrCmpRadio));
}

void WindowRadioCommands::showCommunicationDialog(bool readFre) {
    gblnReadFre = readFre;
    frmCommun dialog(readFre, window_.settings().language, window_.settings().colours.full,
                     &window_);
    connect(&dialog, &frmCommun::cmdRW_Clicked, this, &WindowRadioCommands::cmdRW_Click);
    frmCommun_ = &dialog;
    window_.dialogRunner().run(dialog);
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
    const Programming programming = window_.document().programming();
    if (!SetConvert(programming, window_.settings().catalogue).image) {
        window_.messages().inform(TextId::gstrMsgEncodeFail, PromptIcon::Critical);
        return;
    }
    RadioSession session(line_, *this);
    const SessionOutcome outcome = session.WriteFre(portMap().device(window_.settings().comPort),
                                                    programming, window_.settings().catalogue);
    keepTrace("write", outcome);
    if (outcome == SessionOutcome::Success) {
        startEndTimer();
        window_.status().setNotice(window_.messages().text(TextId::gstrCommunOK));
        window_.showFilePath();
    } else if (outcome == SessionOutcome::CommunicationFailed) {
        failurePath();
    }
}

void WindowRadioCommands::ReadFre() {
    RadioSession session(line_, *this);
    const SessionOutcome outcome =
        session.ReadFre(portMap().device(window_.settings().comPort),
                        window_.document().programming(), window_.settings().catalogue);
    keepTrace("read", outcome);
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
    QString path = window_.document().filePath();
    if (path.isEmpty())
        path = programPath(programFolder_, gstrTempDataFile);
    // A working file that cannot be made must not cost the data just read.
    touchFile(path);
    SoftDisplay(window_, image, {TextId::gstrStepRead}, path);
    unsaved_.markKept();
    tellReadDone(backedUp);
    window_.showFilePath();
    window_.saveSettings();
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
    window_.status().setNotice(
        window_.messages().text(backedUp ? TextId::gstrCommunOK : TextId::gstrCommunOKNoBackup));
}

bool WindowRadioCommands::keepReadBackup(const RadioImage& image) {
    return keepBackup(image, BackupKind::Read, programFolder_).has_value();
}

// For support; a session that never reached the port has nothing to show. A trace that
// cannot be kept is not told: the session's own outcome is what the user acts on.
void WindowRadioCommands::keepTrace(const char* activity, SessionOutcome outcome) {
    if (outcome != SessionOutcome::PortNotSet)
        (void)norvel::keepTrace(line_.trace(), QString::fromLatin1(activity),
                                sessionOutcomeText(outcome), programFolder_);
}

// The dialog stays open at 0, so the user may press its button again.
void WindowRadioCommands::failurePath() {
    window_.messages().inform(TextId::gstrMsgCommunErr, PromptIcon::Exclamation);
    if (frmCommun_)
        frmCommun_->setProgress(0);
    if (!gblnReadFre && !window_.document().filePath().isEmpty())
        window_.showFilePath();
    window_.status().setNotice(window_.messages().text(TextId::gstrCommunFail));
    startEndTimer();
}

void WindowRadioCommands::startEndTimer() {
    gintCommunEndCnt = 0;
    tmrCommunEnd.start();
}

void WindowRadioCommands::tmrCommunEnd_Timer() {
    ++gintCommunEndCnt;
    if (gintCommunEndCnt > 1) {
        tmrCommunEnd.stop();
        window_.status().setNotice(QString());
        window_.status().setNotice(window_.messages().text(TextId::gstrReady));
    }
}

void WindowRadioCommands::portNotSet() {
    window_.messages().inform(TextId::gstrMsgSetPort, PromptIcon::Exclamation);
}

// The user picks another port at once; the session then ends without a message of its own.
void WindowRadioCommands::portOpenFailed(const PortOpenFailure& failure) {
    QString message = window_.messages().text(TextId::gstrMsgPortFail);
    if (failure.reason == LineError::PermissionDenied)
        message += QStringLiteral("\n\n") + window_.messages().text(TextId::gstrMsgPortPermission);
    window_.messages().inform(message, PromptIcon::Critical);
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
    if (ratio >= 1) {
        window_.status().setNotice(window_.messages().text(TextId::gstrCommunOK));
        gintPercentShown = 0;
        frmCommun_->accept();
        return;
    }
    const int percent = int(std::lround(ratio * 100));
    const int tens = percent / 10 * 10;
    const QString communicating =
        window_.messages().text(TextId::gstrCommunicating) + QStringLiteral("    ");
    if (tens == 0) {
        window_.status().setNotice(communicating);
        gintPercentShown = 0;
    } else if (tens != gintPercentShown) {
        window_.status().setNotice(communicating);
        gintPercentShown = tens;
    }
}

} // namespace norvel
