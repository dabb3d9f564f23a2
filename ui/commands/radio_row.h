#pragma once

#include "link/radio_procedure.h"

#include <QDateTime>
#include <QString>

namespace norvel {

// The line of one radio in the list of Write to Several Radios.
struct RadioRow {
    int number = 0;
    QString port;       // the port's name, for a run on several ports
    QDateTime finished; // local time
    bool programmed = false;
    QString outcome;         // in the language of the run
    QString firstDifference; // "0x12C" when the verify found a byte that reads back otherwise
};

// How the list words a radio's outcome. Nobody is at hand to ask about another model, so it
// is left as it is; `stopped`: the user stopped the run while this radio was under way.
RadioRow radioRow(const RadioOutcome& outcome, bool stopped, const RadioPlan& plan);

} // namespace norvel
