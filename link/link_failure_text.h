#pragma once

#include "link/link_failure.h"

#include <QString>

namespace norvel {

// What happened and what to do, in `language` (kChinese, kEnglish).
QString linkFailureText(const LinkFailure& failure, int language);

// For a failure that left the radio partly written: that it holds part of the new
// programming, which blocks were written, and that it must be written again before use.
QString cutWriteText(const LinkFailure& failure, int language);

} // namespace norvel
