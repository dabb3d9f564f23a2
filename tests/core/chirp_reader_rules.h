#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace norvel::testing {

// What CHIRP's generic CSV reader makes of a file, after the rules of its public source:
// the file must start with the Location column once comment lines are passed, each known
// column's value must parse and be one CHIRP allows, and a row without a frequency is passed
// over without a word.
struct ChirpLoad {
    int channels = 0;                // rows loaded
    std::vector<std::string> errors; // "line N: [Column] 'value' ..." for each row refused
};

ChirpLoad loadLikeChirp(std::string_view csv);

// Whether CHIRP takes `value` in `column`; a column it does not know takes anything.
bool chirpTakes(std::string_view column, std::string_view value);

} // namespace norvel::testing
