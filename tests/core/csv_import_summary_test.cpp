#include "core/csv_import_summary.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

using Kind = CsvIssue::Kind;

TEST(CsvImportSummary, CountsRowsNotIssues) {
    CsvImport import;
    import.channels = 4;
    import.issues = {
        {Kind::Note, 0, {}, "model chosen"},
        {Kind::Changed, 3, "2", "receive frequency snapped"},
        {Kind::Changed, 3, "2", "transmit frequency snapped"},
        {Kind::Note, 4, "3", "encode dropped: receive-only"},
        {Kind::Changed, 5, "4", "receive frequency snapped"},
        {Kind::Skipped, 5, "4", "transmit frequency outside the band"},
        {Kind::Skipped, 9, "8", "no channel left"},
        {Kind::Changed, 0, {}, "bandwidth of the whole file"},
    };
    const CsvImportSummary summary = summarizeImport(import);
    EXPECT_EQ(summary.channels, 4);
    EXPECT_EQ(summary.skippedRows, 2); // lines 5 and 9
    EXPECT_EQ(summary.changedRows, 1); // line 3; line 5 was skipped after its change
}

} // namespace
} // namespace norvel
