#pragma once

#include "core/interface_texts.h"
#include "core/radio_image.h"
#include "link/link_failure.h"
#include "link/model_check.h"
#include "link/radio_session.h"
#include "link/session_observer.h"
#include "link/traced_line.h"
#include "link/write_verification.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace norvel {

class SerialLine;

// One radio, what is to be done to it, and where its files go.
struct RadioPlan {
    QString device; // empty: the port is not set
    Programming programming;
    Catalogue catalogue;
    QString programFolder;     // Backups, Logs and the notes of cut writes and of the answered port
    bool backUpFirst = false;  // a write reads and keeps the radio's content first
    bool checkModel = false;   // the same, and the hook decides on another model
    bool verify = false;       // a write is read back and compared byte by byte
    bool noteAnswered = false; // a radio that answers is noted as the port's last answer
    int language = kEnglish;   // names the radio's model where no model carries its code
};

// The sessions of a procedure.
enum class RadioStep { Backup, Write, Verify, Read };

// How a procedure ended. A session that failed ends the procedure in its step: a read
// before the write leaves the radio as it was, a read back leaves it written.
enum class RadioEnd {
    Done,            // read; or written, and verified when asked
    CannotEncode,    // the programming gives no image: the port was not touched
    PortNotSet,      // no port number 1 to 16
    PortNotOpened,   // the device could not be opened
    Failed,          // the session failed on the way (failure tells why)
    BackupNotKept,   // the radio's content could not be kept: nothing was written
    OtherModel,      // the radio is another model and the hook said not to write it
    ReadBackDiffers, // written, but a byte reads back otherwise
};

// What a procedure did to the radio and its files; the front ends word it.
struct RadioOutcome {
    RadioEnd end = RadioEnd::Done;
    RadioStep step = RadioStep::Write;       // the step it ended in
    std::optional<LinkFailure> failure;      // why the last session failed
    int blocksAcknowledged = 0;              // of the read, or of the write
    std::optional<ByteMismatch> difference;  // the first byte that read back otherwise
    std::optional<ModelMismatch> otherModel; // found by the model check, written over or not
    QString backupPath;                      // empty: none kept
    QStringList tracePaths;                  // in the order of the sessions
    bool traceNotKept = false;
    bool cutNoteNotKept = false;
    RadioImage image = InitMatrixCode(); // what the last session read or wrote

    bool leftPartlyWritten() const { return failure && failure->leftPartlyWritten(); }
};

// What a procedure tells while it runs, and the question it may ask.
class RadioObserver : public SessionObserver {
  public:
    virtual void stepStarting(RadioStep) {}
    // The model check found another model: true writes it all the same.
    virtual bool writeOtherModel(const ModelMismatch&) { return false; }
};

// Programming one radio, and reading one, as every front end does it: the sessions in their
// order, each with its trace, the backups, the note of a cut write and of the port a radio
// answered on. Runs on the thread that uses the line; `stop`, when given, ends a session
// between two frames.
class RadioProcedure {
  public:
    RadioProcedure(SerialLine& line, RadioObserver& observer,
                   const std::atomic<bool>* stop = nullptr);

    // An optional read with its backup and the model check, the write, an optional read-back.
    RadioOutcome write(const RadioPlan& plan);
    // The read, then its backup.
    RadioOutcome read(const RadioPlan& plan);

  private:
    bool backUp(const RadioPlan& plan, RadioOutcome& outcome);
    bool writeRadio(const RadioPlan& plan, RadioOutcome& outcome);
    void verify(const RadioPlan& plan, RadioOutcome& outcome);
    SessionOutcome runSession(RadioStep step, const RadioPlan& plan, RadioOutcome& outcome);
    void keepTrace(const QString& activity, SessionOutcome session, const QString& text,
                   const RadioPlan& plan, RadioOutcome& outcome) const;
    void keepTrace(const QString& activity, SessionOutcome session, const RadioPlan& plan,
                   RadioOutcome& outcome) const;

    RadioObserver& observer_;
    TracedLine line_;
    RadioSession session_;
};

} // namespace norvel
