#include "link/link_failure_text.h"

#include "config/qt_text.h"

namespace norvel {

namespace {

TextId textOf(const LinkFailure& failure) {
    switch (failure.cause) {
    case FailureCause::PortNotSet:
        return TextId::gstrMsgSetPort;
    case FailureCause::NoSuchPort:
        return TextId::gstrCauseNoSuchPort;
    case FailureCause::PortInUse:
        return TextId::gstrCauseInUse;
    case FailureCause::NoPermission:
        return TextId::gstrCauseNoPermission;
    case FailureCause::NoAnswer:
        return TextId::gstrCauseNoAnswer;
    case FailureCause::CableEcho:
        return TextId::gstrCauseCableEcho;
    case FailureCause::NotARadio:
        return TextId::gstrCauseNotARadio;
    case FailureCause::RadioStopped:
        return failure.block == 0 ? TextId::gstrCauseStoppedInHandshake
                                  : TextId::gstrCauseStoppedAtBlock;
    case FailureCause::Stopped:
        return TextId::gstrSeveralStopped;
    case FailureCause::LineFailed:
        break;
    }
    return TextId::gstrCauseLineFailed;
}

} // namespace

QString linkFailureText(const LinkFailure& failure, int language) {
    const QString message = qtText(textOf(failure), language);
    switch (failure.cause) {
    case FailureCause::PortNotSet:
    case FailureCause::Stopped:
        return message;
    case FailureCause::RadioStopped:
        return failure.block == 0 ? message.arg(failure.device)
                                  : message.arg(failure.device, QString::number(failure.block),
                                                QString::number(failure.blockTotal));
    case FailureCause::LineFailed:
        return message.arg(failure.device, failure.systemText);
    default:
        return message.arg(failure.device);
    }
}

QString cutWriteText(const LinkFailure& failure, int language) {
    return qtText(TextId::gstrMsgCutWrite, language)
        .arg(QString::number(failure.blocksAcknowledged), QString::number(failure.blockTotal));
}

} // namespace norvel
