#include "cli/channel_report.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "config/programming_json.h"
#include "core/interface_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace norvel::cli {

namespace {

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
    const auto prepared = prepareFileCommand(args, {{QStringLiteral("-o")}},
                                             {QStringLiteral("TABLE.json")}, exitCode);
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
    return writeEncodedFile(*programming, prepared->settings.catalogue, *output);
}

int runDecode(const QStringList& args) {
    int exitCode = 0;
    const auto prepared = prepareFileCommand(args, {{QStringLiteral("--model")}},
                                             {QStringLiteral("FILE.dat")}, exitCode);
    if (!prepared) {
        return exitCode;
    }
    const auto model = modelOf(prepared->line, prepared->settings.catalogue);
    if (!model) {
        return fail(QStringLiteral("--model must be a model position from 0 to %1")
                        .arg(prepared->settings.catalogue.models.size() - 1),
                    kExitUsage);
    }
    QString error;
    const auto decoded = decodeDataFile(prepared->line.positional().first(), prepared->settings,
                                        *model, GridTexts{}, &error);
    if (!decoded) {
        return fail(error);
    }
    QJsonObject object = programmingToJson(decoded->programming);
    object.insert("Complete", decoded->complete());
    object.insert("Grid", gridToJson(decoded->grid));
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented);
    return 0;
}

int runShow(const QStringList& args) {
    int exitCode = 0;
    const auto prepared = prepareFileCommand(args, {{QStringLiteral("--lang")}},
                                             {QStringLiteral("FILE.dat")}, exitCode);
    if (!prepared) {
        return exitCode;
    }
    const auto language = languageOf(prepared->line);
    if (!language) {
        return fail(QStringLiteral("--lang must be en or zh"), kExitUsage);
    }
    QString error;
    const auto decoded = decodeDataFile(prepared->line.positional().first(), prepared->settings, 0,
                                        gridTexts(*language), &error);
    if (!decoded) {
        return fail(error);
    }
    QTextStream(stdout) << channelReport(*decoded, prepared->settings.catalogue, *language);
    return 0;
}

} // namespace norvel::cli
