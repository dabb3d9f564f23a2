#include "config/catalogue_loader.h"
#include "temp_profile.h"

#include <gtest/gtest.h>

using namespace norvel;
using norvel::testing::TempProfile;

namespace {

std::vector<RadioModel> modelsOf(const QByteArray& modelSection) {
    const TempProfile file("[Model]\r\n" + modelSection);
    return loadModels(file.profile());
}

TEST(LoadModels, ReadsNamesBandsCodesAndParameters) {
    const auto models = modelsOf("ModCnt=2\r\n0=NV-16U\r\n1=450\r\n2=470\r\n3=17\r\n"
                                 "4=NV-446\r\n5= 446\r\n6=446.0\r\n7=18\r\n"
                                 "100=1\r\n107=255\r\n110=300\r\n");
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0].name, "NV-16U");
    EXPECT_EQ(models[0].band, "450-470MHz");
    EXPECT_EQ(models[0].lowEdge, 450);
    EXPECT_EQ(models[0].codeText, "17");
    EXPECT_EQ(models[0].params, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 255}));
    EXPECT_EQ(models[1].band, "446MHz");
    EXPECT_TRUE(models[1].has446Band());
    EXPECT_EQ(models[1].params[0], 300) << "kept for the encoder to refuse";
}

TEST(LoadModels, SevenModelsFromTwentyEightKeys) {
    QByteArray section = "ModCnt=7\r\n";
    for (int m = 0; m < 7; ++m) {
        section += QByteArray::number(4 * m) + "=M" + QByteArray::number(m) + "\r\n" +
                   QByteArray::number(4 * m + 1) + "=400\r\n" + QByteArray::number(4 * m + 2) +
                   "=470\r\n" + QByteArray::number(4 * m + 3) + "=" + QByteArray::number(m) +
                   "\r\n";
    }
    const auto models = modelsOf(section);
    ASSERT_EQ(models.size(), 7u);
    EXPECT_EQ(models[6].name, "M6");
    EXPECT_EQ(models[6].codeText, "6");
}

TEST(LoadModels, DamagedCountStaysWithinTheTable) {
    const struct {
        const char* count;
        size_t expected;
    } cases[] = {{"", 4}, {"x", 4}, {"-", 4}, {"0", 1}, {"8", 7}, {"9", 7}, {"35", 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(modelsOf(QByteArray("ModCnt=") + c.count + "\r\n").size(), c.expected) << c.count;
    }
}

TEST(LoadModels, MissingSectionGivesFourUnusableModels) {
    const auto models = modelsOf("");
    ASSERT_EQ(models.size(), 4u);
    EXPECT_EQ(models[0].name, "Ravel");
    EXPECT_EQ(models[0].codeText, "Ravel");
    EXPECT_EQ(models[0].band, "?MHz");
    EXPECT_EQ(modelCodeNumber(models[0]), -1);
}

TEST(LoadModels, DamagedEdgesLeaveNoBandAndDamagedParametersAreUnusable) {
    const auto models = modelsOf("ModCnt=1\r\n0=X\r\n1=abc\r\n2=470\r\n3=1\r\n101=zz\r\n");
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].band, "?-470MHz");
    EXPECT_EQ(models[0].lowEdge, 0);
    EXPECT_EQ(models[0].highEdge, 0);
    EXPECT_EQ(models[0].params[1], -1);
}

TEST(LoadModels, KeysAreReadAtTheirWidths) {
    const auto models = modelsOf("ModCnt=1\r\n0=ABCDEFGHIJKLMNOPQ\r\n1=400\r\n2=470\r\n"
                                 "3=12345\r\n100=123456\r\n");
    EXPECT_EQ(models[0].name, "ABCDEFGHIJKLMN");
    EXPECT_EQ(models[0].codeText, "12345");
    EXPECT_EQ(models[0].params[0], 12345);
}

TEST(LoadQtDqt, WidthsAndDefaults) {
    const TempProfile file("[QTDQT]\r\n0=0000\r\n1=06705\r\n[QTDQTList]\r\n1=67.0Hz long\r\n");
    QtDqtCatalogue catalogue;
    loadQtDqtCodes(file.profile(), catalogue);
    loadQtDqtShows(file.profile(), catalogue);
    EXPECT_EQ(catalogue.codes[0], "0000");
    EXPECT_EQ(catalogue.codes[1], "0670");
    EXPECT_EQ(catalogue.codes[204], "204");
    EXPECT_EQ(catalogue.shows[0], "");
    EXPECT_EQ(catalogue.shows[1], "67.0Hz l");
    EXPECT_EQ(catalogue.shows[2], "2");
}

TEST(LoadDefaults, BuiltInWhenMissingOrNotANumber) {
    const TempProfile missing("");
    const FunctionSettings builtIn{3, 2, 6, 1, 0, 1};
    EXPECT_EQ(loadDefaults(missing.profile()), builtIn);

    const TempProfile damaged("[Default]\r\nToneHint=1\r\nSql=x\r\nMoniKey=12\r\nTimeOut=\r\n"
                              "BatSave=9\r\nWideNarrow=0\r\n");
    const FunctionSettings expected{1, 2, 6, 9, 1, 0};
    EXPECT_EQ(loadDefaults(damaged.profile()), expected);
}

TEST(LoadTitles, DefaultsAndWidth) {
    const TempProfile file("[Title]\r\nEngTitle=" + QByteArray(60, 'x') + "\r\n");
    const Titles titles = loadTitles(file.profile());
    EXPECT_EQ(titles.chsTitle, QStringLiteral("Norvel系列对讲机编程软件 V1.0"));
    EXPECT_EQ(titles.engTitle, QString(49, u'x'));
    EXPECT_EQ(titles.chsRelease, QStringLiteral("发布时间：2006.01"));
    EXPECT_EQ(titles.engRelease, "Release: 2006.01");
}

} // namespace
