#pragma once

#include "cli/session_reporter.h"
#include "core/radio_image.h"

#include <QString>

namespace norvel::cli {

// What is done to each radio a write reaches.
struct WritePlan {
    Programming programming;
    Catalogue catalogue;
    bool backup = false;   // first read the radio and keep its content; no write if that fails
    bool verify = false;   // read back what was written and compare every byte
    QString programFolder; // where Backups and Logs are
};

struct RadioResult {
    bool ok = false;
    QString status; // "written", "written and verified" or "failed"
};

// Programs the radio on `device` through a line of its own, so that it may run on any
// thread. Why it failed goes to `reporter`.
RadioResult programRadio(const QString& device, const WritePlan& plan, SessionReporter& reporter);

} // namespace norvel::cli
