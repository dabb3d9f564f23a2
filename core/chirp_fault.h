#pragma once

#include <string>

namespace norvel {

// The column of CHIRP's CSV a row fails on and the text it holds there, so that a message
// in the user's language can name them.
struct ChirpFault {
    std::string column;
    std::string text;
};

} // namespace norvel
