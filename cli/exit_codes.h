#pragma once

#include "cli/cli_options.h"
#include "link/link_failure.h"

namespace norvel::cli {

// Exit codes beyond 0 (success), kExitFailure (1) and kExitUsage (2): one for each cause at
// the cable, so that a script can act on it.
inline constexpr int kExitPortNotSet = 3;
inline constexpr int kExitNoSuchPort = 4;
inline constexpr int kExitPortInUse = 5;
inline constexpr int kExitNoPermission = 6;
inline constexpr int kExitNoAnswer = 7;
inline constexpr int kExitCableEcho = 8;
inline constexpr int kExitNotARadio = 9;
inline constexpr int kExitRadioStopped = 10;
inline constexpr int kExitLineFailed = 11;
// The write was cut after the radio took part of it: it must be written again before use.
inline constexpr int kExitPartlyWritten = 12;
// --check-model: the radio is another model than the programming's; nothing was written.
inline constexpr int kExitOtherModel = 13;
// check, write --check: the programming breaks a rule of a channel set or of the model.
inline constexpr int kExitFindings = 14;

int exitCodeOf(const LinkFailure& failure);

} // namespace norvel::cli
