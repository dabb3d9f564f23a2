#pragma once

#include <QString>

namespace norvel {

class SerialLine;

// How long a wait for a radio to come or go pauses between two probes.
inline constexpr int kPresenceProbePauseMs = 300;

// Whether a radio answers the lead code on `device` now, with the acknowledge the handshake
// waits for. The line is closed again; the radio is left waiting for a session, which the
// next lead code starts afresh.
bool radioAnswers(SerialLine& line, const QString& device);

} // namespace norvel
