#include "config/user_settings.h"
#include "temp_profile.h"

#include <gtest/gtest.h>

using namespace norvel;
using norvel::testing::TempProfile;

namespace {

const QString kDefaultPath = QStringLiteral("/prog/Data/TempData.dat");

UserSettings load(const QByteArray& settingLines) {
    const TempProfile file("[Setting]\r\n" + settingLines);
    return loadUserSettings(file.profile(), kDefaultPath);
}

const QByteArray kFirstStartKeys = "Language=2\r\nCOM=1\r\nPath=\r\nModel=1\r\nFreEqual=1\r\n"
                                   "ValLegal=True\r\nNotLimitedModel=True\r\n"
                                   "ColorFull=&HD8DBE4\r\nColorText=&HDDDEE4\r\n"
                                   "ColorTextText=&HFFFFFF\r\n";

TEST(UserSettings, MissingLanguageIsTheFirstStart) {
    const UserSettings settings = load("");
    EXPECT_TRUE(settings.typeMismatch);
    EXPECT_EQ(settings.colours.full, 0xCADCECu);
    EXPECT_EQ(settings.colours.hint, 0x0000FFu);
}

TEST(UserSettings, LoadsWhatTheFirstStartWrote) {
    const UserSettings settings =
        load(kFirstStartKeys + "ColorHint=&H00FF00\r\nOverFreFont=false\r\n");
    EXPECT_FALSE(settings.typeMismatch);
    EXPECT_EQ(settings.colours.full, 0xD8DBE4u);
    EXPECT_EQ(settings.colours.text, 0xDDDEE4u);
    EXPECT_EQ(settings.colours.textText, 0xFFFFFFu);
    EXPECT_EQ(settings.colours.hint, 0x00FF00u);
    EXPECT_EQ(settings.colours.black, 0u);
    EXPECT_TRUE(settings.valLegal);
    EXPECT_EQ(settings.overFreFont, "false");
    EXPECT_TRUE(settings.notLimitedModel);
    EXPECT_EQ(settings.language, 2);
    EXPECT_EQ(settings.comPort, 1);
    EXPECT_EQ(settings.model, 1);
    EXPECT_EQ(settings.path, "");
    EXPECT_EQ(settings.freEqual, 1);
}

TEST(UserSettings, ValuesOfTheLoadRules) {
    EXPECT_EQ(load("Language=3\r\n").language, 2);
    EXPECT_EQ(load("Language=0\r\n").language, 2);
    EXPECT_EQ(load("Language=1\r\n").language, 1);
    EXPECT_EQ(load("Language=1\r\nFreEqual=5\r\n").freEqual, 1);
    EXPECT_EQ(load("Language=1\r\nFreEqual=0\r\n").freEqual, 0);
    EXPECT_EQ(load("Language=1\r\n").path, kDefaultPath);
    EXPECT_EQ(load("Language=1\r\nModel=9\r\n").model, 9);
    const UserSettings port = load("Language=1\r\nCOM=12\r\n");
    EXPECT_EQ(port.comPort, 12);
    EXPECT_EQ(port.comText, "12");
}

TEST(UserSettings, MismatchAnywhereStopsTheLoad) {
    const struct {
        const char* lines;
    } cases[] = {
        {"Language=\r\n"},
        {"Language=x\r\n"},
        {"ColorFull=blue\r\nLanguage=2\r\n"},
        {"ValLegal=maybe\r\nLanguage=2\r\n"},
        {"Language=2\r\nCOM=x\r\nModel=3\r\n"},
        {"Language=2\r\nModel=x\r\n"},
        {"Language=2\r\nFreEqual=x\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(load(c.lines).typeMismatch) << c.lines;
    }
    const UserSettings stopped = load("Language=2\r\nCOM=x\r\nModel=3\r\n");
    EXPECT_EQ(stopped.language, 2);
    EXPECT_EQ(stopped.model, 0) << "keys after the mismatch keep their defaults";
}

TEST(UserSettings, ColourOutside24BitsKeepsItsBuiltInColour) {
    const UserSettings settings = load("ColorHint=16777216\r\nColorBlack=-5\r\nLanguage=1\r\n");
    EXPECT_FALSE(settings.typeMismatch);
    EXPECT_EQ(settings.colours.hint, 0x0000FFu);
    EXPECT_EQ(settings.colours.black, 0u);
}

TEST(UserSettings, OverFreFontReadsAsBooleanAndDamageMeansOn) {
    EXPECT_TRUE(overFreFontIsOn("True"));
    EXPECT_FALSE(overFreFontIsOn("fAlSe"));
    EXPECT_FALSE(overFreFontIsOn("0"));
    EXPECT_TRUE(overFreFontIsOn("-1"));
    EXPECT_TRUE(overFreFontIsOn("junk"));
    EXPECT_TRUE(overFreFontIsOn(""));
}

} // namespace
