#pragma once

#include "cli/port_targets.h"
#include "cli/radio_job.h"

#include <QList>
#include <QString>

namespace norvel::cli {

// One radio on each port, all at once. With several ports each gets a line on stdout. The exit
// code is the radio's own for one port; for several, kExitPartlyWritten when any radio was
// left partly written, else kExitFailure when any failed.
int writeOnce(const QList<PortTarget>& ports, const WritePlan& plan);

// --repeat: one radio (one on each port) after another, the next when Enter is pressed,
// until the end of the input or Ctrl+C; then the count of radios programmed and failed.
int writeRepeatedly(const QList<PortTarget>& ports, const WritePlan& plan);

// --repeat-wait: each port on its own programs every radio that comes to answer the
// handshake, waiting for it to go before the next, until Ctrl+C.
int writeAsRadiosArrive(const QList<PortTarget>& ports, const WritePlan& plan);

} // namespace norvel::cli
