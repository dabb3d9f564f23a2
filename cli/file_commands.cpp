#include "cli/channel_report.h"
#include "cli/cli_options.h"
#include "cli/cli_settings.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "cli/programming_json.h"
#include "core/data_file.h"
#include "core/interface_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace norvel::cli {

namespace {

const OptionSpec kSettingsOption{QStringLiteral("--settings")};

QString encodeErrorText(EncodeError error, const Programming& programming,
                        const Catalogue& catalogue) {
    if (error == EncodeError::NoModel) {
        return QStringLiteral("no model selected");
    }
    const RadioModel& model = catalogue.models[programming.model];
    const QString name = QString::fromStdString(model.name);
    switch (error) {
    case EncodeError::BadModelCode:
        return QStringLiteral(
                   "model %1 cannot be encoded: its code \"%2\" is not a number from 0 to 255")
            .arg(name, QString::fromStdString(model.codeText));
    case EncodeError::BadModelParameter:
        return QStringLiteral(
                   "model %1 cannot be encoded: a parameter is not a number from 0 to 255")
            .arg(name);
    default:
        return QStringLiteral(
            "a QT/DQT code text of the settings does not fit into the radio format");
    }
}

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// The arguments and settings every command needs; `error` and the exit code on failure.
struct Prepared {
    CommandLine line;
    LoadedSettings settings;
};

std::optional<Prepared> prepare(const QStringList& args, QList<OptionSpec> options,
                                const QStringList& positional, int* exitCode) {
    QString error;
    options += kSettingsOption;
    auto line = parseCommandLine(args, options, &error);
    if (!line || !expectPositional(*line, positional, &error)) {
        *exitCode = fail(error, kExitUsage);
        return std::nullopt;
    }
    auto settings = loadSettings(settingsFolder(*line), &error);
    if (!settings) {
        *exitCode = fail(error);
        return std::nullopt;
    }
    return Prepared{std::move(*line), std::move(*settings)};
}

std::optional<int> languageOf(const CommandLine& line) {
    const QString lang = line.value(QStringLiteral("--lang")).value_or(QStringLiteral("en"));
    if (lang == QLatin1String("en")) {
        return kEnglish;
    }
    if (lang == QLatin1String("zh")) {
        return kChinese;
    }
    return std::nullopt;
}

std::optional<int> modelOf(const CommandLine& line, const Catalogue& catalogue) {
    bool ok = false;
    const int model =
        line.value(QStringLiteral("--model")).value_or(QStringLiteral("0")).toInt(&ok);
    return ok && model >= 0 && model < static_cast<int>(catalogue.models.size())
               ? std::optional(model)
               : std::nullopt;
}

QJsonArray gridToJson(const ChannelGrid& grid) {
    QJsonArray rows;
    for (const auto& cells : grid.texts) {
        QJsonArray row;
        for (const std::string& cell : cells) {
            row.append(QString::fromStdString(cell));
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

int runEncode(const QStringList& args) {
    int exitCode = 0;
    const auto prepared =
        prepare(args, {{QStringLiteral("-o")}}, {QStringLiteral("TABLE.json")}, &exitCode);
    if (!prepared) {
        return exitCode;
    }
    const auto output = prepared->line.value(QStringLiteral("-o"));
    if (!output) {
        return fail(QStringLiteral("missing -o FILE.dat"), kExitUsage);
    }
    const QString input = prepared->line.positional().first();
    QString error;
    const auto json = readWholeFile(input, &error);
    const auto programming =
        json ? programmingFromJson(*json, prepared->settings.catalogue, &error) : std::nullopt;
    if (!programming) {
        return fail(json ? QStringLiteral("%1: %2").arg(input, error) : error);
    }
    const EncodeResult encoded = SetConvert(*programming, prepared->settings.catalogue);
    if (!encoded.image) {
        return fail(encodeErrorText(encoded.error, *programming, prepared->settings.catalogue));
    }
    if (writeDataFile(QFileInfo(*output).filesystemFilePath(), *encoded.image) !=
        DataFileError::None) {
        return fail(QStringLiteral("cannot write %1").arg(*output));
    }
    return 0;
}

int runDecode(const QStringList& args) {
    int exitCode = 0;
    const auto prepared =
        prepare(args, {{QStringLiteral("--model")}}, {QStringLiteral("FILE.dat")}, &exitCode);
    if (!prepared) {
        return exitCode;
    }
    const auto model = modelOf(prepared->line, prepared->settings.catalogue);
    if (!model) {
        return fail(QStringLiteral("--model must be a model position from 0 to %1")
                        .arg(prepared->settings.catalogue.models.size() - 1),
                    kExitUsage);
    }
    const QString path = prepared->line.positional().first();
    QString error;
    const auto image = readImage(path, &error);
    if (!image) {
        return fail(error);
    }
    const DecodeResult decoded = decodeFromStart(*image, prepared->settings, *model, GridTexts{});
    warnIfIncomplete(decoded, *image, path);
    QJsonObject object = programmingToJson(decoded.programming);
    object.insert("Complete", decoded.complete());
    object.insert("Grid", gridToJson(decoded.grid));
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented);
    return 0;
}

int runShow(const QStringList& args) {
    int exitCode = 0;
    const auto prepared =
        prepare(args, {{QStringLiteral("--lang")}}, {QStringLiteral("FILE.dat")}, &exitCode);
    if (!prepared) {
        return exitCode;
    }
    const auto language = languageOf(prepared->line);
    if (!language) {
        return fail(QStringLiteral("--lang must be en or zh"), kExitUsage);
    }
    const QString path = prepared->line.positional().first();
    QString error;
    const auto image = readImage(path, &error);
    if (!image) {
        return fail(error);
    }
    const DecodeResult decoded =
        decodeFromStart(*image, prepared->settings, 0, gridTexts(*language));
    warnIfIncomplete(decoded, *image, path);
    QTextStream(stdout) << channelReport(decoded, prepared->settings.catalogue, *language);
    return 0;
}

} // namespace norvel::cli
