#pragma once

#include "cli/session_reporter.h"
#include "link/radio_procedure.h"

#include <QString>

namespace norvel::cli {

// What is done to each radio a write reaches; the device is each port's.
struct WritePlan {
    RadioPlan radio;
    bool force = false; // a radio of another model is written all the same
};

struct RadioResult {
    bool ok = false;
    // "written", "written and verified", "failed", "not written", or "left partly written
    // (blocks 1 to 45 of 123), write it again before use"
    QString status;
    int exitCode = 0; // as norvel-cli ends for this radio alone
};

// Programs the radio on `device` through a line of its own, so that it may run on any
// thread. Why it failed goes to `reporter`.
RadioResult programRadio(const QString& device, const WritePlan& plan, SessionReporter& reporter);
// The same over `line`, on the thread that uses it.
RadioResult programRadio(SerialLine& line, const QString& device, const WritePlan& plan,
                         SessionReporter& reporter);

// What norvel-cli tells of files a procedure could not keep.
void tellUnkeptFiles(const RadioOutcome& outcome, const QString& programFolder,
                     SessionReporter& reporter);

} // namespace norvel::cli
