#include "cli/exit_codes.h"

namespace norvel::cli {

int exitCodeOf(const LinkFailure& failure) {
    if (failure.leftPartlyWritten()) {
        return kExitPartlyWritten;
    }
    switch (failure.cause) {
    case FailureCause::PortNotSet:
        return kExitPortNotSet;
    case FailureCause::NoSuchPort:
        return kExitNoSuchPort;
    case FailureCause::PortInUse:
        return kExitPortInUse;
    case FailureCause::NoPermission:
        return kExitNoPermission;
    case FailureCause::NoAnswer:
        return kExitNoAnswer;
    case FailureCause::CableEcho:
        return kExitCableEcho;
    case FailureCause::NotARadio:
        return kExitNotARadio;
    case FailureCause::RadioStopped:
        return kExitRadioStopped;
    case FailureCause::Stopped:
        return kExitFailure;
    case FailureCause::LineFailed:
        break;
    }
    return kExitLineFailed;
}

} // namespace norvel::cli
