#include "link/radio_probe.h"

#include "link/programming_protocol.h"
#include "link/serial_line.h"
#include "link/session_observer.h"

#include <QElapsedTimer>

namespace norvel {

namespace {

std::optional<LinkFailure> handshakeFailure(SerialLine& line, const QString& device) {
    if (device.isEmpty()) {
        return linkFailure(FailureCause::PortNotSet);
    }
    if (!line.open(device)) {
        return openFailure(device, line.error(), line.errorText());
    }
    SessionObserver quiet;
    ProgrammingProtocol protocol(line, quiet);
    if (protocol.exchangeLeadCode() && protocol.exchangeSecondRequest()) {
        return std::nullopt;
    }
    const FailureCause cause = protocol.failureCause();
    return linkFailure(cause, device,
                       cause == FailureCause::LineFailed ? line.errorText() : QString());
}

} // namespace

ProbeResult probeRadio(SerialLine& line, const QString& device) {
    QElapsedTimer clock;
    clock.start();
    line.close();
    ProbeResult result{handshakeFailure(line, device), 0};
    line.close();
    result.milliseconds = clock.elapsed();
    return result;
}

} // namespace norvel
