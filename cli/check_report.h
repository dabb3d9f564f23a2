#pragma once

#include "cli/cli_settings.h"
#include "core/programming_check.h"

#include <vector>

namespace norvel::cli {

// The findings of `programming` against the shipped sets and the user's own, in English;
// a set file that cannot be used is told on stderr.
std::vector<CheckFinding> checkWithSets(const Programming& programming,
                                        const LoadedSettings& settings);

// Prints each finding on a line of stdout, "Rule, set: sentence", then a count.
void printFindings(const std::vector<CheckFinding>& findings);

// The check before a write: true when it may go ahead, which `force` allows whatever was
// found; otherwise the findings are printed and nothing is written.
bool mayWriteAfterCheck(const Programming& programming, const LoadedSettings& settings, bool force);

} // namespace norvel::cli
