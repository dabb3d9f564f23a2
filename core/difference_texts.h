#pragma once

#include "core/catalogue.h"
#include "core/programming_diff.h"

#include <string>

namespace norvel {

// A difference as the comparison lists it, in the window's words.
struct DifferenceTexts {
    std::string where; // "Channel 5", "Function Set" or "Model Select"
    std::string field; // "RX Freq.", "Moni Key" or "Model Type"
    std::string mine;  // each value as the grid or its list shows it, empty for nothing
    std::string other;
};

DifferenceTexts describeDifference(const ProgrammingDifference& difference, const Programming& mine,
                                   const Programming& other, const Catalogue& catalogue,
                                   int language);

} // namespace norvel
