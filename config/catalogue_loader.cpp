#include "config/catalogue_loader.h"

#include "config/value_conversions.h"

#include <QDir>
#include <algorithm>

namespace norvel {

namespace {

const QString kModel = QStringLiteral("Model");
constexpr int kMaxModels = 7;
constexpr int kDefaultModelCount = 4;
constexpr int kParamsPerModel = 8;
// A parameter that is not a number: outside 0..255, so the encoder refuses the model
// instead of writing a made-up byte into the radio.
constexpr int kUnusableParam = -1;

std::string text(const QString& value) {
    return value.toStdString();
}

// A count that is not a number reads like a missing key (the key's default, 4); a count
// outside 1..7 is brought into it, because the model table holds at most seven models and
// a list without models would leave nothing to encode with.
int modelCount(const ProfileSection& modelSection) {
    const auto count = toInteger16(modelSection.read(QStringLiteral("ModCnt"), "4", 1));
    return std::clamp(count.value_or(kDefaultModelCount), 1, kMaxModels);
}

QString modelText(const ProfileSection& modelSection, int index) {
    return modelSection.read(QString::number(index), QStringLiteral("Ravel"), 14);
}

// Edges go through the integer conversion and back to text, so " 446" and "446.0" both
// show as 446. An edge that is not a number shows as "?", and then the model keeps no band
// at all (both edges 0): it stays in the list, but band checking accepts no frequency
// instead of guessing one edge.
void setBand(RadioModel& model, const QString& lowText, const QString& highText) {
    const auto low = toInteger16(lowText);
    const auto high = toInteger16(highText);
    const auto caption = [](const std::optional<int>& edge) {
        return edge ? std::to_string(*edge) : std::string("?");
    };
    model.lowEdge = low && high ? *low : 0;
    model.highEdge = low && high ? *high : 0;
    const std::string lowCaption = caption(low);
    const std::string highCaption = caption(high);
    model.band =
        lowCaption == highCaption ? lowCaption + "MHz" : lowCaption + "-" + highCaption + "MHz";
}

void loadParams(const ProfileSection& modelSection, int modelIndex, RadioModel& model) {
    for (int k = 0; k < kParamsPerModel; ++k) {
        const QString key = QString::number(100 + 10 * modelIndex + k);
        model.params[k] = toInteger16(modelSection.read(key, "0", 5)).value_or(kUnusableParam);
    }
}

// A default that is not a number falls back to the built-in one.
int defaultPosition(const ProfileSection& defaultSection, const char* key, int builtIn) {
    const QString value = defaultSection.read(key, QString::number(builtIn), 1);
    return toInteger16(value).value_or(builtIn);
}

} // namespace

void loadQtDqtCodes(const ProfileSnapshot& qtdqt, QtDqtCatalogue& catalogue) {
    const ProfileSection codes = qtdqt.section(QStringLiteral("QTDQT"));
    for (int key = 0; key <= kQtDqtLast; ++key) {
        const QString name = QString::number(key);
        catalogue.codes[key] = text(codes.read(name, name, 4));
    }
}

void loadQtDqtShows(const ProfileSnapshot& qtdqt, QtDqtCatalogue& catalogue) {
    const ProfileSection shows = qtdqt.section(QStringLiteral("QTDQTList"));
    catalogue.shows[0].clear();
    for (int key = 1; key <= kQtDqtLast; ++key) {
        const QString name = QString::number(key);
        catalogue.shows[key] = text(shows.read(name, name, 8));
    }
}

std::vector<RadioModel> loadModels(const ProfileSnapshot& config) {
    const ProfileSection modelSection = config.section(kModel);
    const int count = modelCount(modelSection);
    std::vector<RadioModel> models(count);
    for (int m = 0; m < count; ++m) {
        RadioModel& model = models[m];
        model.name = text(modelText(modelSection, 4 * m));
        setBand(model, modelText(modelSection, 4 * m + 1), modelText(modelSection, 4 * m + 2));
        model.codeText = text(modelText(modelSection, 4 * m + 3));
        loadParams(modelSection, m, model);
    }
    return models;
}

Titles loadTitles(const ProfileSnapshot& config) {
    const ProfileSection titleSection = config.section(QStringLiteral("Title"));
    const auto title = [&](const char* key, const QString& builtIn) {
        return titleSection.read(key, builtIn, 49);
    };
    Titles titles;
    titles.chsTitle = title("ChsTitle", QStringLiteral("Norvel系列对讲机编程软件 V1.0"));
    titles.engTitle = title("EngTitle", QStringLiteral("Norvel Radio Programming Software V1.0"));
    titles.chsVer = title("ChsVer", QStringLiteral("中英文版：V1.0"));
    titles.engVer = title("EngVer", QStringLiteral("Version: V1.0"));
    titles.chsRelease = title("ChsRelease", QStringLiteral("发布时间：2006.01"));
    titles.engRelease = title("EngRelease", QStringLiteral("Release: 2006.01"));
    return titles;
}

FunctionSettings loadDefaults(const ProfileSnapshot& config) {
    const ProfileSection defaultSection = config.section(QStringLiteral("Default"));
    FunctionSettings defaults;
    defaults.toneHint = defaultPosition(defaultSection, "ToneHint", 0);
    defaults.sql = defaultPosition(defaultSection, "Sql", 6);
    defaults.moniKey = defaultPosition(defaultSection, "MoniKey", 3);
    defaults.timeOut = defaultPosition(defaultSection, "TimeOut", 2);
    defaults.batSave = defaultPosition(defaultSection, "BatSave", 1);
    defaults.wideNarrow = defaultPosition(defaultSection, "WideNarrow", 1);
    return defaults;
}

void loadQtDqtCodes(const PrivateProfile& qtdqtFile, QtDqtCatalogue& catalogue) {
    loadQtDqtCodes(qtdqtFile.snapshot(), catalogue);
}

void loadQtDqtShows(const PrivateProfile& qtdqtFile, QtDqtCatalogue& catalogue) {
    loadQtDqtShows(qtdqtFile.snapshot(), catalogue);
}

std::vector<RadioModel> loadModels(const PrivateProfile& configFile) {
    return loadModels(configFile.snapshot());
}

Titles loadTitles(const PrivateProfile& configFile) {
    return loadTitles(configFile.snapshot());
}

FunctionSettings loadDefaults(const PrivateProfile& configFile) {
    return loadDefaults(configFile.snapshot());
}

SettingsFiles::SettingsFiles(const QString& settingDir)
    : config(QDir(settingDir).filePath(QStringLiteral("Config_Ravel.ini"))),
      qtdqt(QDir(settingDir).filePath(QStringLiteral("QTDQT_Ravel.ini"))) {}

Catalogue loadCatalogue(const ProfileSnapshot& config, const ProfileSnapshot& qtdqt) {
    Catalogue catalogue;
    loadQtDqtCodes(qtdqt, catalogue.qtdqt);
    loadQtDqtShows(qtdqt, catalogue.qtdqt);
    catalogue.models = loadModels(config);
    return catalogue;
}

Catalogue loadCatalogue(const SettingsFiles& files) {
    const ProfileSnapshot qtdqt = files.qtdqt.snapshot();
    return loadCatalogue(files.config.snapshot(), qtdqt);
}

} // namespace norvel
