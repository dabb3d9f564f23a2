#include "core/csv_import_summary.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

using Kind = CsvIssue::Kind;

// An issue of the row on `line`, whose Location is one less.
CsvIssue issue(Kind kind, int line, TextId reason) {
    return {kind, line, line == 0 ? "" : std::to_string(line - 1), {reason, {}}};
}

TEST(CsvImportSummary, CountsRowsNotIssues) {
    CsvImport import;
    import.channels = 4;
    import.issues = {
        issue(Kind::Note, 0, TextId::gstrCsvModelChosen),
        issue(Kind::Changed, 3, TextId::gstrCsvReceiveOffRaster),
        issue(Kind::Changed, 3, TextId::gstrCsvTransmitOffRaster),
        issue(Kind::Note, 4, TextId::gstrCsvEncodeToneNotKept),
        issue(Kind::Changed, 5, TextId::gstrCsvReceiveOffRaster),
        issue(Kind::Skipped, 5, TextId::gstrCsvTransmitOutOfBand),
        issue(Kind::Skipped, 9, TextId::gstrCsvNoChannelLeft),
        issue(Kind::Changed, 0, TextId::gstrCsvModeDiffers),
    };
    const CsvImportSummary summary = summarizeImport(import);
    EXPECT_EQ(summary.channels, 4);
    EXPECT_EQ(summary.skippedRows, 2); // lines 5 and 9
    EXPECT_EQ(summary.changedRows, 1); // line 3; line 5 was skipped after its change
}

} // namespace
} // namespace norvel
