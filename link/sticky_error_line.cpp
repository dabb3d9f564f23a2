#include "link/sticky_error_line.h"

namespace norvel {

void StickyErrorLine::forgetError() {
    error_ = LineError::None;
    errorText_.clear();
}

void StickyErrorLine::record(LineError error, const QString& text) {
    if (error_ == LineError::None) {
        error_ = error;
        errorText_ = text;
    }
}

bool StickyErrorLine::requireOpen() {
    if (isOpen()) {
        return true;
    }
    record(LineError::NotOpen, QStringLiteral("The port is not open"));
    return false;
}

} // namespace norvel
