#pragma once

#include "link/link_failure.h"

#include <QString>
#include <optional>

namespace norvel {

class SerialLine;

struct ProbeResult {
    std::optional<LinkFailure> failure; // nothing when a radio answered
    qint64 milliseconds = 0;            // from opening the port to the end of the handshake

    bool radioAnswered() const { return !failure.has_value(); }
};

// The radio test: opens `device` (empty: the port is not set), runs the handshake and closes
// the line again. Nothing is written to the radio, which the next lead code starts afresh.
ProbeResult probeRadio(SerialLine& line, const QString& device);

} // namespace norvel
