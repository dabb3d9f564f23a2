#pragma once

#include "config/program_folder.h"
#include "link/session_observer.h"
#include "link/traced_line.h"

#include <QString>
#include <optional>

namespace norvel {

inline constexpr int kTracesKept = 20;

// "Logs" beside "Data" in the program folder.
QString logsFolder(const QString& programFolder);

// "success", "communication failed", ...; with the failure's cause when one is given
// ("communication failed: no answer").
QString sessionOutcomeText(SessionOutcome outcome,
                           const std::optional<LinkFailure>& failure = std::nullopt);

// The trace as people read it: a heading with the outcome, then one line an event with its
// time in milliseconds, the bytes in hex and what they are.
QString traceText(const SessionTrace& trace, const QString& activity, const QString& outcome);

// Writes the trace of a finished session as "<activity>-<time>.log" into the Logs folder and
// removes the oldest beyond the newest 20. `activity` is lower-case words joined by "-"
// ("read", "write"). Never throws; returns the path written, or nothing on failure.
[[nodiscard]] std::optional<QString>
keepTrace(const SessionTrace& trace, const QString& activity, const QString& outcome,
          const QString& programFolder = norvel::programFolder());

// The newest trace in the Logs folder, if there is one.
std::optional<QString> newestTrace(const QString& programFolder = norvel::programFolder());

} // namespace norvel
