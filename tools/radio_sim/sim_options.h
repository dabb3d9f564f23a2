#pragma once

#include "tools/radio_sim/radio_simulator.h"
#include "tools/radio_sim/virtual_radio.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace norvel::sim {

struct SimOptions {
    QString linkPath;
    QString loadPath;
    QString savePath;
    QString logPath;
    LineTiming timing;
    RadioFaults faults;
};

// Parses the command line; prints help or an error and gives the exit code when the
// simulator should not run.
std::variant<SimOptions, int> parseSimOptions(const QStringList& arguments);

} // namespace norvel::sim
