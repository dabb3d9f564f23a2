#pragma once

#include "cli/session_reporter.h"
#include "core/radio_image.h"

#include <QString>

namespace norvel::cli {

// What is done to each radio a write reaches.
struct WritePlan {
    Programming programming;
    Catalogue catalogue;
    bool backup = false;     // first read the radio and keep its content; no write if that fails
    bool verify = false;     // read back what was written and compare every byte
    bool checkModel = false; // back up first, and refuse a radio of another model
    bool force = false;      // write a radio of another model all the same
    QString programFolder;   // where Backups, Logs and the note of cut writes are
};

struct RadioResult {
    bool ok = false;
    // "written", "written and verified", "failed", "not written", or "left partly written
    // (blocks 1 to 45 of 123), write it again before use"
    QString status;
    int exitCode = 0; // as norvel-cli ends for this radio alone
};

// Programs the radio on `device` through a line of its own, so that it may run on any
// thread. Why it failed goes to `reporter`. A write cut after the radio took part of it is
// noted for the port; a write that succeeds clears that note.
RadioResult programRadio(const QString& device, const WritePlan& plan, SessionReporter& reporter);

} // namespace norvel::cli
