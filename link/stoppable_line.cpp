#include "link/stoppable_line.h"

namespace norvel {

bool StoppableLine::open(const QString& device) {
    stopped_ = false;
    return line_.open(device);
}

void StoppableLine::pollOnce() {
    line_.pollOnce();
    if (!stopped_ && !carryOn_())
        stopped_ = true;
}

// A failure of the line itself before the stop is the one that counts.
LineError StoppableLine::error() const {
    const LineError error = line_.error();
    return error == LineError::None && stopped_ ? LineError::Failed : error;
}

QString StoppableLine::errorText() const {
    return line_.error() == LineError::None && stopped_ ? QStringLiteral("stopped by the user")
                                                        : line_.errorText();
}

} // namespace norvel
