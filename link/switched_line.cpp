#include "link/switched_line.h"

namespace norvel {

void SwitchedLine::attach(const QString& device, std::unique_ptr<SerialLine> line) {
    active_->close();
    active_ = &system_;
    attachedDevice_ = device;
    attached_ = std::move(line);
}

bool SwitchedLine::open(const QString& device) {
    active_->close();
    active_ = attached_ && device == attachedDevice_ ? attached_.get() : &system_;
    return active_->open(device);
}

} // namespace norvel
