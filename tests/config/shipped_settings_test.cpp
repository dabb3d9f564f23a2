#include "config/catalogue_loader.h"
#include "config/user_settings.h"
#include "config/user_settings_save.h"
#include "core/codecs.h"
#include "core/interface_texts.h"
#include "core/number_text.h"
#include "core/radio_image.h"
#include "temp_profile.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace norvel;
using norvel::testing::TempProfile;

namespace {

QString shippedSettingDir() {
    const QString dataDir = QStringLiteral(NORVEL_SOURCE_DATA_DIR);
    return QDir(dataDir).filePath(QStringLiteral("Setting"));
}

QByteArray shippedBytes(const QString& name) {
    QFile file(QDir(shippedSettingDir()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShippedSettings : public ::testing::Test {
  protected:
    const SettingsFiles files{shippedSettingDir()};
    const Catalogue catalogue = loadCatalogue(files);
};

TEST_F(ShippedSettings, FilesUseCrLfAndLeaveTheSettingSectionToTheFirstStart) {
    for (const char* name : {"Config_Ravel.ini", "QTDQT_Ravel.ini"}) {
        const QByteArray bytes = shippedBytes(name);
        ASSERT_FALSE(bytes.isEmpty()) << name;
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name;
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name;
    }
    EXPECT_FALSE(shippedBytes("Config_Ravel.ini").toLower().contains("[setting]"));
}

TEST_F(ShippedSettings, TitlesAndDefaultsAreTheBuiltInOnes) {
    const PrivateProfile none(QDir(shippedSettingDir()).filePath("no-such-file.ini"));
    const Titles shipped = loadTitles(files.config);
    const Titles builtIn = loadTitles(none);
    EXPECT_EQ(shipped.chsTitle, builtIn.chsTitle);
    EXPECT_EQ(shipped.engTitle, builtIn.engTitle);
    EXPECT_EQ(shipped.chsVer, builtIn.chsVer);
    EXPECT_EQ(shipped.engVer, builtIn.engVer);
    EXPECT_EQ(shipped.chsRelease, builtIn.chsRelease);
    EXPECT_EQ(shipped.engRelease, builtIn.engRelease);
    EXPECT_EQ(loadDefaults(files.config), loadDefaults(none));
}

TEST_F(ShippedSettings, ModelsAreComplete) {
    ASSERT_GE(catalogue.models.size(), 4u);
    std::set<int> codes;
    bool has446 = false;
    for (std::size_t m = 0; m < catalogue.models.size(); ++m) {
        const RadioModel& model = catalogue.models[m];
        SCOPED_TRACE(model.name);
        EXPECT_NE(model.name, "Ravel");
        EXPECT_GE(model.lowEdge, 100);
        EXPECT_LE(model.lowEdge, model.highEdge);
        EXPECT_LT(model.highEdge, 999);
        EXPECT_TRUE(codes.insert(modelCodeNumber(model)).second);
        has446 = has446 || (model.has446Band() && model.band == "446MHz");
        Programming programming;
        programming.model = static_cast<int>(m);
        EXPECT_EQ(SetConvert(programming, catalogue).error, EncodeError::None);
    }
    EXPECT_FALSE(codes.contains(-1));
    EXPECT_TRUE(has446);
}

TEST_F(ShippedSettings, PositionsHoldTheirRoles) {
    const QtDqtCatalogue& q = catalogue.qtdqt;
    EXPECT_EQ(q.codes[0], "0000");
    EXPECT_EQ(q.shows[0], "");
    double previousTone = 0;
    for (int p = 1; p <= kQtLast; ++p) {
        SCOPED_TRACE(p);
        const double tone = readNumber(q.shows[p]).value_or(0);
        EXPECT_GT(tone, previousTone);
        EXPECT_EQ(formatTone(q.shows[p]), q.shows[p]);
        EXPECT_EQ(q.codes[p].size(), 4u);
        EXPECT_EQ(readNumber(q.codes[p]), roundHalfEven(tone * 10));
        previousTone = tone;
    }
    for (int p = kQtLast + 1; p <= kQtDqtLast; ++p) {
        SCOPED_TRACE(p);
        const bool inverted = p >= kDqtShiftedFirst;
        ASSERT_EQ(q.codes[p].size(), 4u);
        EXPECT_EQ(q.codes[p][0], inverted ? '9' : '8');
        EXPECT_EQ(q.shows[p], "D" + q.codes[p].substr(1) + (inverted ? "I" : "N"));
    }
    EXPECT_EQ(q.shows[1], "67.0");
    EXPECT_EQ(q.shows[2], "69.3");
    EXPECT_EQ(q.shows[kQtLast], "250.3");
    EXPECT_EQ(q.shows[kQtLast + 1], "D023N");
    EXPECT_EQ(q.shows[kDqtShiftedFirst - 1], "D523N");
    EXPECT_EQ(q.shows[kDqtShiftedFirst], "D023I");
    EXPECT_EQ(q.shows[kQtDqtLast], "D516I");
}

TEST_F(ShippedSettings, EveryPositionSurvivesTheCodecs) {
    for (int p = 1; p <= kQtDqtLast; ++p) {
        const auto word = encodeQtDqt(p, catalogue.qtdqt);
        ASSERT_TRUE(word.has_value()) << p;
        EXPECT_EQ(decodeQtDqt(*word, catalogue.qtdqt), p);
    }
}

} // namespace

namespace {

// WCAG's contrast ratio of two colours kept as 0x00BBGGRR.
double contrastRatio(std::uint32_t first, std::uint32_t second) {
    const auto luminance = [](std::uint32_t colour) {
        const auto channel = [colour](int shift) {
            const double value = ((colour >> shift) & 0xFF) / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(0) + 0.7152 * channel(8) + 0.0722 * channel(16);
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

// The colours a first start leaves in force: the ones it writes and the built-in rest. A user's
// own colours are drawn as configured, whatever their contrast.
TEST(ShippedColours, TextIsReadableOnEveryBackground) {
    const TempProfile file;
    ASSERT_TRUE(file.profile().write(firstStartEntries(kEnglish)));
    const Colours colours = loadColours(file.profile().snapshot());
    const struct {
        const char* what;
        std::uint32_t text;
        std::uint32_t background;
    } pairs[] = {
        {"labels and frames", colours.black, colours.full},
        {"cells of an empty channel", colours.black, colours.text},
        {"cells of a channel in use", colours.black, colours.textText},
    };
    for (const auto& pair : pairs)
        EXPECT_GE(contrastRatio(pair.text, pair.background), 4.5) << pair.what;
    // The warning red of an out-of-band frequency reaches 4:1 on a cell in use, short of 4.5:1:
    // the colour is a mark beside the value, which is itself said and shown in the text.
    EXPECT_GE(contrastRatio(colours.hint, colours.textText), 3.0);
}
