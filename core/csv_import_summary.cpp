#include "core/csv_import_summary.h"

#include <set>

namespace norvel {

CsvImportSummary summarizeImport(const CsvImport& import) {
    std::set<int> skipped;
    std::set<int> changed;
    for (const CsvIssue& issue : import.issues) {
        if (issue.line == 0)
            continue;
        if (issue.kind == CsvIssue::Kind::Skipped)
            skipped.insert(issue.line);
        else if (issue.kind == CsvIssue::Kind::Changed)
            changed.insert(issue.line);
    }
    std::erase_if(changed, [&](int line) { return skipped.contains(line); });
    return {import.channels, int(skipped.size()), int(changed.size())};
}

} // namespace norvel
