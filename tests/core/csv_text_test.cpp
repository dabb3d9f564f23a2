#include "core/csv_text.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

using Fields = std::vector<std::string>;

TEST(ReadCsv, QuotedFieldsKeepCommasQuotesAndLineEndsAndLinesAreCounted) {
    const auto records = readCsv("\xEF\xBB\xBF"
                                 "a,b\r\n"
                                 "\"x, y\",\"say \"\"hi\"\"\"\r\n"
                                 "\"two\nlines\",z\n"
                                 "\n"
                                 "last,\r"
                                 "\"open");
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].fields, (Fields{"a", "b"}));
    EXPECT_EQ(records[1].fields, (Fields{"x, y", "say \"hi\""}));
    EXPECT_EQ(records[2].fields, (Fields{"two\nlines", "z"}));
    EXPECT_EQ(records[3].fields, (Fields{""}));
    EXPECT_EQ(records[4].fields, (Fields{"last", ""}));
    EXPECT_EQ(records[5].fields, (Fields{"open"}));
    const int lines[] = {1, 2, 3, 5, 6, 7};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].line, lines[i]) << i;
    }
}

// Quotes open a field only at its start, so a stray one in a comment line cannot swallow the
// lines after it; a CR alone inside quotes still counts as a line.
TEST(ReadCsv, QuoteInsideAFieldIsTextAndCrInsideQuotesIsALine) {
    const auto records = readCsv("# 5\" whip, \"6\"\r\n"
                                 "\"ab\"c\"d,\"one\rtwo\"\r\n"
                                 "next\r\n"
                                 "\"\"");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].fields, (Fields{"# 5\" whip", " \"6\""}));
    EXPECT_EQ(records[1].fields, (Fields{"abc\"d", "one\rtwo"}));
    EXPECT_EQ(records[2].fields, (Fields{"next"}));
    EXPECT_EQ(records[3].fields, (Fields{""}));
    const int lines[] = {1, 2, 4, 5};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].line, lines[i]) << i;
    }
}

TEST(CsvLine, QuotesOnlyWhatNeedsItAndReadsBack) {
    const Fields fields = {"plain", "a,b", "say \"hi\"", " padded", "two\nlines", ""};
    const std::string line = csvLine(fields);
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\" padded\",\"two\nlines\",\r\n");
    ASSERT_EQ(readCsv(line).size(), 1u);
    EXPECT_EQ(readCsv(line)[0].fields, fields);
}

TEST(JoinFields, TabSeparatedTextQuotesTabsAndReadsBack) {
    const Fields fields = {"a,b", "tab\there", "say \"hi\"", ""};
    const std::string line = joinFields(fields, '\t');
    EXPECT_EQ(line, "a,b\t\"tab\there\"\t\"say \"\"hi\"\"\"\t");
    const auto records = readCsv(line + "\nx\ty\n", '\t');
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].fields, (Fields{"x", "y"}));
}

} // namespace
} // namespace norvel
