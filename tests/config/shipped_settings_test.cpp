#include "config/catalogue_loader.h"
#include "core/codecs.h"
#include "core/number_text.h"
#include "core/radio_image.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace norvel;

namespace {

QString shippedSettingDir() {
    const QString dataDir = QStringLiteral(NORVEL_SOURCE_DATA_DIR);
    return QDir(dataDir).filePath(QStringLiteral("Setting"));
}

QByteArray shippedBytes(const QString& name) {
    QFile file(QDir(shippedSettingDir()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShippedSettings : public testing::Test {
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
