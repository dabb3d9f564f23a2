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
int modelCount(const PrivateProfile& configFile) {
    const auto count = toInteger16(configFile.read(kModel, QStringLiteral("ModCnt"), "4", 1));
    return std::clamp(count.value_or(kDefaultModelCount), 1, kMaxModels);
}

QString modelText(const PrivateProfile& configFile, int index) {
    return configFile.read(kModel, QString::number(index), QStringLiteral("Ravel"), 14);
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

void loadParams(const PrivateProfile& configFile, int modelIndex, RadioModel& model) {
    for (int k = 0; k < kParamsPerModel; ++k) {
        const QString key = QString::number(100 + 10 * modelIndex + k);
        model.params[k] =
            toInteger16(configFile.read(kModel, key, "0", 5)).value_or(kUnusableParam);
    }
}

// A default that is not a number falls back to the built-in one.
int defaultPosition(const PrivateProfile& configFile, const char* key, int builtIn) {
    const QString value =
        configFile.read(QStringLiteral("Default"), key, QString::number(builtIn), 1);
    return toInteger16(value).value_or(builtIn);
}

} // namespace

void loadQtDqtCodes(const PrivateProfile& qtdqtFile, QtDqtCatalogue& catalogue) {
    for (int key = 0; key <= kQtDqtLast; ++key) {
        const QString name = QString::number(key);
        catalogue.codes[key] = text(qtdqtFile.read(QStringLiteral("QTDQT"), name, name, 4));
    }
}

void loadQtDqtShows(const PrivateProfile& qtdqtFile, QtDqtCatalogue& catalogue) {
    catalogue.shows[0].clear();
    for (int key = 1; key <= kQtDqtLast; ++key) {
        const QString name = QString::number(key);
        catalogue.shows[key] = text(qtdqtFile.read(QStringLiteral("QTDQTList"), name, name, 8));
    }
}

std::vector<RadioModel> loadModels(const PrivateProfile& configFile) {
    const int count = modelCount(configFile);
    std::vector<RadioModel> models(count);
    for (int m = 0; m < count; ++m) {
        RadioModel& model = models[m];
        model.name = text(modelText(configFile, 4 * m));
        setBand(model, modelText(configFile, 4 * m + 1), modelText(configFile, 4 * m + 2));
        model.codeText = text(modelText(configFile, 4 * m + 3));
        loadParams(configFile, m, model);
    }
    return models;
}

Titles loadTitles(const PrivateProfile& configFile) {
    const auto title = [&](const char* key, const QString& builtIn) {
        return configFile.read(QStringLiteral("Title"), key, builtIn, 49);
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

FunctionSettings loadDefaults(const PrivateProfile& configFile) {
    FunctionSettings defaults;
    defaults.toneHint = defaultPosition(configFile, "ToneHint", 0);
    defaults.sql = defaultPosition(configFile, "Sql", 6);
    defaults.moniKey = defaultPosition(configFile, "MoniKey", 3);
    defaults.timeOut = defaultPosition(configFile, "TimeOut", 2);
    defaults.batSave = defaultPosition(configFile, "BatSave", 1);
    defaults.wideNarrow = defaultPosition(configFile, "WideNarrow", 1);
    return defaults;
}

SettingsFiles::SettingsFiles(const QString& settingDir)
    : config(QDir(settingDir).filePath(QStringLiteral("Config_Ravel.ini"))),
      qtdqt(QDir(settingDir).filePath(QStringLiteral("QTDQT_Ravel.ini"))) {}

Catalogue loadCatalogue(const SettingsFiles& files) {
    Catalogue catalogue;
    loadQtDqtCodes(files.qtdqt, catalogue.qtdqt);
    loadQtDqtShows(files.qtdqt, catalogue.qtdqt);
    catalogue.models = loadModels(files.config);
    return catalogue;
}

} // namespace norvel
