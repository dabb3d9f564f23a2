#pragma once

#include "link/serial_line.h"

#include <QString>

namespace norvel {

// Why a session or a radio test did not get through, as the user can act on it.
enum class FailureCause {
    PortNotSet,   // no port number 1 to 16
    NoSuchPort,   // the device is not there
    PortInUse,    // another program holds the port
    NoPermission, // the user may not open the device
    NoAnswer,     // nothing came back: radio off, plug not fully in, or the wrong port
    CableEcho,    // our own lead code came back: the cable is there, no radio answers
    NotARadio,    // something answered, but not as a radio does
    RadioStopped, // the radio answered, then fell silent in the middle of the session
    LineFailed,   // the device failed or went away while open
    Stopped,      // the user stopped the session between two frames
};

struct LinkFailure {
    FailureCause cause = FailureCause::NoAnswer;
    QString device;
    int block = 0;              // 1-based block being transferred when it failed; 0 before any
    int blockTotal = 0;         // 123 for a write, 128 for a read, 0 outside a session's blocks
    int blocksAcknowledged = 0; // blocks the radio acknowledged (a write) or sent (a read)
    bool writing = false;
    QString systemText; // the system's words, for a failure of the line itself

    // A write cut after the radio took a block: it now holds part of the new programming.
    bool leftPartlyWritten() const { return writing && blocksAcknowledged > 0; }
};

// A failure outside a session's blocks.
LinkFailure linkFailure(FailureCause cause, const QString& device = {},
                        const QString& systemText = {});

// The failure of a refused open, by the line's error.
LinkFailure openFailure(const QString& device, LineError error, const QString& systemText);

// A few words for a trace: "no answer", "radio stopped at block 61 of 123", ...
QString failureSummary(const LinkFailure& failure);

} // namespace norvel
