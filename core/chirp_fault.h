#pragma once

#include "core/text_with_values.h"

#include <string>

namespace norvel {

// Why a row of CHIRP's CSV cannot be taken: the column it fails on and the text it holds
// there, and the reason in words of the interface table, so that a message in the user's
// language can name them.
struct ChirpFault {
    std::string column;
    std::string text;
    TextWithValues reason;
};

} // namespace norvel
