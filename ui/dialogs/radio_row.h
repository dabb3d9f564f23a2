#pragma once

#include "link/radio_procedure.h"

#include <QDateTime>
#include <QString>

namespace norvel {

// The line of one radio in the list of Write to Several Radios.
struct RadioRow {
    int number = 0;
    QDateTime finished; // local time
    bool programmed = false;
    QString outcome;         // in the language of the run
    QString firstDifference; // "0x12C" when the verify found a byte that reads back otherwise
};

// How the list words the outcome of radio `number`, finished now.
RadioRow radioRow(int number, const RadioOutcome& outcome, const RadioPlan& plan);

} // namespace norvel
