#include "link/link_failure.h"

namespace norvel {

namespace {

FailureCause causeOfOpenFailure(LineError error) {
    switch (error) {
    case LineError::NotFound:
        return FailureCause::NoSuchPort;
    case LineError::InUse:
        return FailureCause::PortInUse;
    case LineError::PermissionDenied:
        return FailureCause::NoPermission;
    default:
        return FailureCause::LineFailed;
    }
}

} // namespace

LinkFailure linkFailure(FailureCause cause, const QString& device, const QString& systemText) {
    LinkFailure failure;
    failure.cause = cause;
    failure.device = device;
    failure.systemText = systemText;
    return failure;
}

LinkFailure openFailure(const QString& device, LineError error, const QString& systemText) {
    return linkFailure(causeOfOpenFailure(error), device, systemText);
}

QString failureSummary(const LinkFailure& failure) {
    switch (failure.cause) {
    case FailureCause::PortNotSet:
        return QStringLiteral("no port set");
    case FailureCause::NoSuchPort:
        return QStringLiteral("no such port");
    case FailureCause::PortInUse:
        return QStringLiteral("port in use");
    case FailureCause::NoPermission:
        return QStringLiteral("no permission for the port");
    case FailureCause::NoAnswer:
        return QStringLiteral("no answer");
    case FailureCause::CableEcho:
        return QStringLiteral("the cable echoes what was sent, no radio answers");
    case FailureCause::NotARadio:
        return QStringLiteral("an answer that is not a radio's");
    case FailureCause::RadioStopped:
        return failure.block == 0 ? QStringLiteral("radio stopped in the handshake")
                                  : QStringLiteral("radio stopped at block %1 of %2")
                                        .arg(failure.block)
                                        .arg(failure.blockTotal);
    case FailureCause::Stopped:
        return failure.blocksAcknowledged == 0
                   ? QStringLiteral("stopped by the user")
                   : QStringLiteral("stopped by the user after block %1 of %2")
                         .arg(failure.blocksAcknowledged)
                         .arg(failure.blockTotal);
    case FailureCause::LineFailed:
        break;
    }
    return QStringLiteral("the line failed: %1").arg(failure.systemText);
}

} // namespace norvel
