#include "cli/cli_options.h"

#include <gtest/gtest.h>

using namespace norvel::cli;

namespace {

const QList<OptionDescription> kOptions = {
    {"-o"}, {"--settings"}, {"--raw", false}, {"--port", true, true}};

TEST(CliOptions, SplitsPositionalValuesAndFlags) {
    QString error;
    const auto line = parseCommandLine(
        {"in.json", "-o", "out.dat", "--settings=/s", "--raw", "--", "-x"}, kOptions, &error);
    ASSERT_TRUE(line) << error.toStdString();
    EXPECT_EQ(line->positional(), (QStringList{"in.json", "-x"}));
    EXPECT_EQ(line->value("-o"), "out.dat");
    EXPECT_EQ(line->value("--settings"), "/s");
    EXPECT_TRUE(line->flag("--raw"));
    EXPECT_FALSE(line->value("--port").has_value());
    EXPECT_TRUE(line->values("--port").isEmpty());
    EXPECT_EQ(settingsFolder(*line), "/s");
}

TEST(CliOptions, KeepsEveryValueOfARepeatableOptionInOrder) {
    QString error;
    const auto line =
        parseCommandLine({"--port", "2", "--port=COM1", "--port", "/dev/x"}, kOptions, &error);
    ASSERT_TRUE(line) << error.toStdString();
    EXPECT_EQ(line->values("--port"), (QStringList{"2", "COM1", "/dev/x"}));
    EXPECT_EQ(line->value("--port"), "2");
}

TEST(CliOptions, RefusesWhatItDoesNotKnow) {
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--model", "1"}, "unknown option --model"},
        {{"-o"}, "-o needs a value"},
        {{"-o", "a", "-o", "b"}, "-o given twice"},
        {{"--raw=yes"}, "--raw takes no value"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parseCommandLine(c.args, kOptions, &error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(CliOptions, CountsPositionalArguments) {
    QString error;
    const auto none = parseCommandLine({}, kOptions, &error);
    EXPECT_FALSE(expectPositional(*none, {"FILE.dat"}, &error));
    EXPECT_EQ(error, "missing FILE.dat");
    const auto two = parseCommandLine({"a", "b"}, kOptions, &error);
    EXPECT_FALSE(expectPositional(*two, {"FILE.dat"}, &error));
    EXPECT_EQ(error, "unexpected argument \"b\"");
}

} // namespace
