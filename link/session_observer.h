#pragma once

#include "core/radio_image.h"
#include "link/link_failure.h"
#include "link/serial_line.h"

#include <QString>

namespace norvel {

enum class SessionOutcome {
    Success,
    PortNotSet,          // no port number 1 to 16
    PortOpenFailed,      // the device could not be opened
    CannotEncode,        // the programming gives no image; nothing was sent
    CommunicationFailed, // the radio did not answer as expected, or the line failed
};
// Every outcome but Success and CannotEncode comes with a LinkFailure naming its cause.

struct PortOpenFailure {
    QString device;
    LineError reason = LineError::Failed;
    QString systemText;
};

// What a session tells its user interface. Calls come in session order; the outcome
// calls come last, once the port is closed again.
class SessionObserver {
  public:
    virtual ~SessionObserver() = default;

    // Why the session failed; comes just before portNotSet, portOpenFailed or
    // communicationFailed.
    virtual void linkFailed(const LinkFailure&) {}
    virtual void portNotSet() {}
    virtual void portOpenFailed(const PortOpenFailure&) {}
    // The handshake starts: a timer that resets the status text must stop now.
    virtual void handshakeStarting() {}
    // Before a block is framed: `framed` blocks of `total` (123 write, 128 read) are done.
    virtual void progress(int /*framed*/, int /*total*/) {}
    virtual void cannotEncode(EncodeError) {}
    virtual void communicationFailed() {}
    virtual void communicationSucceeded() {}
};

} // namespace norvel
