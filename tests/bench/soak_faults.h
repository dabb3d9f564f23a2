#pragma once

#include "core/radio_image.h"

#include <QByteArray>
#include <QStringList>
#include <random>

namespace norvel::testing {

// A way for the simulator to misbehave, and what a session against it must end with.
struct SoakFault {
    QString name;
    QStringList simArguments;
    int stopAfterBlock = -1; // -1: the fault strikes at the handshake

    bool writeSucceeds() const;
    bool readSucceeds() const;
    // The radio memory after a write of `image` to a radio that held `before`: the blocks
    // acknowledged before the fault, and nothing else.
    QByteArray memoryAfterWrite(const QByteArray& before, const RadioImage& image) const;
};

SoakFault randomFault(std::mt19937& random);

} // namespace norvel::testing
