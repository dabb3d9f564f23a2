#include "ui/radio_commands.h"

#include "config/backups.h"
#include "config/program_folder.h"
#include "link/radio_session.h"
#include "link/trace_file.h"
#include "ui/dialogs/frm_commun.h"
#include "ui/dialogs/frm_tool_com.h"
#include "ui/frm_main.h"
#include "ui/unsaved_work.h"

#include <QFile>
#include <algorithm>
#include <cmath>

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

RadioCommands::RadioCommands(frmMain& window, SerialLine& line, UnsavedWork& unsaved,
                             QString programFolder)
    : window_(window), lines_(line), line_(lines_), unsaved_(unsaved),
      programFolder_(std::move(programFolder)),
      configFile_(programPath(programFolder_, gstrConfigFile)) {
    tmrCommunEnd.setObjectName(QStringLiteral("tmrCommunEnd"));
    tmrCommunEnd.setInterval(kCommunEndInterval);
    connect(&tmrCommunEnd, &QTimer::timeout, this, &RadioCommands::tmrCommunEnd_Timer);
}

PortMap RadioCommands::portMap() const {
    PortMap map(configFile_);
    if (virtualPort_ != 0)
        map.setDevice(virtualPort_, virtualDevice_);
    return map;
}

int RadioCommands::useVirtualRadio(const QString& device, std::unique_ptr<SerialLine> line) {
    lines_.attach(device, std::move(line));
    const std::vector<PortInfo> ports = listPorts(portMap());
    const int configured = window_.comPort();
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

void RadioCommands::mnuCommunicate_Click() {
    showPortDialog();
}

void RadioCommands::showPortDialog() {
    frmToolCom dialog(window_.comPort(), window_.language(), window_.colours().full,
                      listPorts(portMap()), virtualPort_, &window_);
    window_.dialogRunner().run(dialog);
    window_.setComPort(dialog.comPort());
    window_.status().setCom(QStringLiteral("COM%1").arg(window_.comPort()));
    window_.saveSettings();
}

void RadioCommands::showCommunicationDialog(bool readFre) {
    gblnReadFre = readFre;
    frmCommun dialog(readFre, window_.language(), window_.colours().full, &window_);
    connect(&dialog, &frmCommun::cmdRW_Clicked, this, &RadioCommands::cmdRW_Click);
    frmCommun_ = &dialog;
    window_.dialogRunner().run(dialog);
    frmCommun_ = nullptr;
}

void RadioCommands::cmdRW_Click() {
    if (gblnReadFre) {
        frmCommun_->setProgressMaximum(kReadBlockCount - 1);
        ReadFre();
    } else {
        frmCommun_->setProgressMaximum(kWriteBlockCount - 1);
        WriteFre();
    }
}

// A programming that gives no image is refused before the port is touched.
void RadioCommands::WriteFre() {
    const Programming programming = window_.currentProgramming();
    if (!SetConvert(programming, window_.catalogue()).image) {
        window_.showMessage(window_.namedText(TextId::gstrMsgEncodeFail), PromptIcon::Critical);
        return;
    }
    RadioSession session(line_, *this);
    const SessionOutcome outcome =
        session.WriteFre(portMap().device(window_.comPort()), programming, window_.catalogue());
    keepTrace("write", outcome);
    if (outcome == SessionOutcome::Success) {
        startEndTimer();
        window_.status().setNotice(window_.namedText(TextId::gstrCommunOK));
        window_.showFilePath();
    } else if (outcome == SessionOutcome::CommunicationFailed) {
        failurePath();
    }
}

void RadioCommands::ReadFre() {
    RadioSession session(line_, *this);
    const SessionOutcome outcome = session.ReadFre(
        portMap().device(window_.comPort()), window_.currentProgramming(), window_.catalogue());
    keepTrace("read", outcome);
    if (outcome == SessionOutcome::Success)
        afterRead(session.image());
    else if (outcome == SessionOutcome::CommunicationFailed)
        failurePath();
}

void RadioCommands::afterRead(const RadioImage& image) {
    keepBackup(image, BackupKind::Read, programFolder_);
    startEndTimer();
    if (window_.filePath().isEmpty())
        window_.setFilePath(programPath(programFolder_, gstrTempDataFile));
    // A working file that cannot be made must not cost the data just read.
    touchFile(window_.filePath());
    window_.SoftDisplay(image);
    unsaved_.markKept();
    window_.status().setNotice(window_.namedText(TextId::gstrCommunOK));
    window_.showFilePath();
    window_.saveSettings();
}

// For support; a session that never reached the port has nothing to show.
void RadioCommands::keepTrace(const char* activity, SessionOutcome outcome) {
    if (outcome != SessionOutcome::PortNotSet)
        norvel::keepTrace(line_.trace(), QString::fromLatin1(activity), sessionOutcomeText(outcome),
                          programFolder_);
}

// The dialog stays open at 0, so the user may press its button again.
void RadioCommands::failurePath() {
    window_.showMessage(window_.namedText(TextId::gstrMsgCommunErr), PromptIcon::Exclamation);
    if (frmCommun_)
        frmCommun_->setProgress(0);
    if (!gblnReadFre && !window_.filePath().isEmpty())
        window_.showFilePath();
    window_.status().setNotice(window_.namedText(TextId::gstrCommunFail));
    startEndTimer();
}

void RadioCommands::startEndTimer() {
    gintCommunEndCnt = 0;
    tmrCommunEnd.start();
}

void RadioCommands::tmrCommunEnd_Timer() {
    ++gintCommunEndCnt;
    if (gintCommunEndCnt > 1) {
        tmrCommunEnd.stop();
        window_.status().setNotice(QString());
        window_.status().setNotice(window_.namedText(TextId::gstrReady));
    }
}

void RadioCommands::portNotSet() {
    window_.showMessage(window_.namedText(TextId::gstrMsgSetPort), PromptIcon::Exclamation);
}

// The user picks another port at once; the session then ends without a message of its own.
void RadioCommands::portOpenFailed(const PortOpenFailure& failure) {
    QString message = window_.namedText(TextId::gstrMsgPortFail);
    if (failure.reason == LineError::PermissionDenied)
        message += QStringLiteral("\n\n") + window_.namedText(TextId::gstrMsgPortPermission);
    window_.showMessage(message, PromptIcon::Critical);
    if (frmCommun_)
        frmCommun_->reject();
    showPortDialog();
}

void RadioCommands::handshakeStarting() {
    tmrCommunEnd.stop();
}

// Runs before each block is framed; the status text changes at most every ten percent.
void RadioCommands::PercentShow(int framed, int total) {
    if (framed > total || !frmCommun_)
        return;
    frmCommun_->setProgress(framed);
    const double ratio = double(framed + 1) / total;
    if (ratio >= 1) {
        window_.status().setNotice(window_.namedText(TextId::gstrCommunOK));
        gintPercentShown = 0;
        frmCommun_->accept();
        return;
    }
    const int percent = int(std::lround(ratio * 100));
    const int tens = percent / 10 * 10;
    const QString communicating =
        window_.namedText(TextId::gstrCommunicating) + QStringLiteral("    ");
    if (tens == 0) {
        window_.status().setNotice(communicating);
        gintPercentShown = 0;
    } else if (tens != gintPercentShown) {
        window_.status().setNotice(communicating);
        gintPercentShown = tens;
    }
}

} // namespace norvel
