#pragma once

#include "config/private_profile.h"
#include "core/radio_image.h"
#include "link/answered_port_record.h"
#include "link/cut_write_record.h"
#include "link/link_failure.h"
#include "link/port_map.h"
#include "link/radio_probe.h"
#include "link/radio_procedure.h"
#include "link/radio_worker.h"
#include "link/session_signals.h"
#include "link/switched_line.h"
#include "ui/commands/session_port.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

namespace norvel {

class DialogRunner;
class Messenger;
class PortLister;
class ProgrammingComparison;
class ProgrammingDocument;
class ProgrammingLoader;
class SerialLine;
class SettingsStore;
class StatusPanels;
class UnsavedWork;
class frmCommun;
struct PortMapping;
struct WindowSettings;

// Read, Write and the port command: the communication and port dialogs, the sessions,
// and what the window shows of them. Every session leaves a trace in the Logs folder and
// every read a backup in the Backups folder of the program folder. Sessions run on a radio
// worker that owns the line while they last; the window takes its events meanwhile.
class WindowRadioCommands : public QObject {
    Q_OBJECT

  public:
    WindowRadioCommands(ProgrammingDocument& document, WindowSettings& settings,
                        Messenger& messages, SettingsStore& store, StatusPanels& status,
                        DialogRunner& dialogs, QWidget* dialogParent, ProgrammingLoader& loader,
                        ProgrammingComparison& comparison, SerialLine& line,
                        const PortLister& ports, UnsavedWork& unsaved, QString programFolder);

    void mnuReadFre_Click() { showCommunicationDialog(true); }
    void mnuWriteFre_Click() { showCommunicationDialog(false); }
    // Reads the radio as Read does, into a copy compared with the window's programming.
    void mnuCompareRadio_Click();
    void mnuCommunicate_Click();

    // Returns the status text to "Ready" two ticks after a session.
    void tmrCommunEnd_Timer();
    const QTimer& communEndTimer() const { return tmrCommunEnd; }

    // Makes the radio at the far end of `line` answer as `device` on a port number for this
    // run, one whose own device is not there (the configured port when it is free), and
    // makes that number the window's port until another is chosen; the configured number is
    // kept in the settings. Returns the number.
    int useVirtualRadio(const QString& device, std::unique_ptr<SerialLine> line);
    // The port sessions use: the virtual radio's for this run, else the configured one.
    int sessionPort() const;
    SessionPort& port() { return port_; }
    // Each port number with its device, the virtual radio's included.
    PortMap portMap() const;
    // The line every session of the window runs on, and the worker it is used on.
    SerialLine& sessionLine() { return lines_; }
    RadioWorker& sessionWorker() { return worker_; }
    // What every session of the window is given; the virtual radio's port is never noted.
    RadioPlan sessionPlan() const;

  private:
    void showCommunicationDialog(bool readFre);
    void cmdRW_Click();
    void WriteFre();
    void ReadFre();
    RadioOutcome runProcedure(const std::function<RadioOutcome(RadioProcedure&)>& steps);
    void afterWrite(const RadioOutcome& outcome);
    void afterFailedSession(const RadioOutcome& outcome);
    void afterRead(const RadioOutcome& outcome);
    void afterCompareRead(const RadioOutcome& outcome);
    void tellReadDone(const RadioOutcome& outcome);
    // `whatHappened` goes before the cause in the message.
    void failurePath(const LinkFailure& failure, const QString& whatHappened = {});
    void tellMismatch(const ByteMismatch& mismatch);
    void showFailure();
    QString failureText(const LinkFailure& failure) const;
    QString cutWriteNote(const QString& device) const;
    void portOpenFailed(const LinkFailure& failure);
    void showPortDialog();
    void keepPortMapping(const PortMapping& mapping);
    ProbeResult testRadio(const QString& device);
    void noteAnswered(const QString& device);
    void startEndTimer();

    void stepStarting(RadioStep step);
    bool writeOtherModel(const ModelMismatch& mismatch);
    void handshakeStarting();
    void PercentShow(int framed, int total);

    ProgrammingDocument& document_;
    WindowSettings& settings_;
    Messenger& messages_;
    SettingsStore& store_;
    StatusPanels& status_;
    DialogRunner& dialogs_;
    QWidget* dialogParent_;
    ProgrammingLoader& loader_;
    ProgrammingComparison& comparison_;
    SwitchedLine lines_;
    RadioWorker worker_; // after the line, which it uses until it ends
    SessionSignals signals_;
    const PortLister& ports_;
    UnsavedWork& unsaved_;
    QString programFolder_;
    const PrivateProfile& configFile_;
    CutWriteRecord cutWrites_;
    AnsweredPortRecord answered_;
    SessionPort port_;

    frmCommun* frmCommun_ = nullptr; // while the communication dialog is open
    bool gblnReadFre = false;
    bool lastStep_ = false;                    // the session's last block ends the dialog
    bool comparing_ = false;                   // the read is for a comparison
    std::optional<RadioImage> radioToCompare_; // what it brought, once the dialog closes
    int gintPercentShown = 0;
    int gintCommunEndCnt = 0;
    QTimer tmrCommunEnd;
};

} // namespace norvel
