#include "ui/commands/session_port.h"

#include "ui/window/status_panels.h"
#include "ui/kit/window_settings.h"

namespace norvel {

SessionPort::SessionPort(WindowSettings& settings, StatusPanels& status)
    : settings_(settings), status_(status) {}

int SessionPort::number() const {
    return virtualInUse_ ? virtualNumber_ : settings_.comPort;
}

// The key's own text, which may be no number at all.
void SessionPort::showLoaded() {
    show(virtualInUse_ ? QString::number(virtualNumber_) : settings_.comText);
}

void SessionPort::useVirtual(int number, const QString& device) {
    virtualNumber_ = number;
    virtualDevice_ = device;
    virtualInUse_ = true;
    show(QString::number(number));
}

void SessionPort::choose(int number) {
    virtualInUse_ = virtualNumber_ != 0 && number == virtualNumber_;
    if (!virtualInUse_)
        settings_.comPort = number;
    show(QString::number(number));
}

void SessionPort::show(const QString& numberText) {
    status_.setCom(QStringLiteral("COM") + numberText);
}

} // namespace norvel
