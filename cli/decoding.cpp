#include "cli/decoding.h"

#include "cli/cli_options.h"
#include "core/data_file.h"

#include <QFileInfo>

namespace norvel::cli {

namespace {

QString byteOutsideList(const char* what, std::uint8_t byte, int items) {
    return QStringLiteral("its %1 byte 0x%2 is outside 0..%3, so the channels were not decoded")
        .arg(what)
        .arg(byte, 2, 16, QLatin1Char('0'))
        .arg(items - 1);
}

} // namespace

std::optional<RadioImage> readImage(const QString& path, QString* error) {
    RadioImage image{};
    switch (readDataFile(QFileInfo(path).filesystemFilePath(), image)) {
    case DataFileError::None:
        return image;
    case DataFileError::TooShort:
        *error = QStringLiteral("%1 is shorter than %2 bytes: not a data file")
                     .arg(path)
                     .arg(kImageSize);
        return std::nullopt;
    default:
        *error = QStringLiteral("cannot open %1").arg(path);
        return std::nullopt;
    }
}

Programming startProgramming(const LoadedSettings& settings, int model) {
    Programming programming;
    programming.model = model;
    DefaultParameter(programming.settings, settings.defaults);
    return programming;
}

DecodeResult decodeFromStart(const RadioImage& image, const LoadedSettings& settings, int model,
                             const GridTexts& texts) {
    const DecodeInput start{startProgramming(settings, model), {}};
    return SoftDisplay(image, start, settings.catalogue, settings.defaults, texts);
}

std::optional<DecodeResult> decodeDataFile(const QString& path, const LoadedSettings& settings,
                                           int model, const GridTexts& texts, QString* error) {
    const auto image = readImage(path, error);
    if (!image) {
        return std::nullopt;
    }
    DecodeResult decoded = decodeFromStart(*image, settings, model, texts);
    warnIfIncomplete(decoded, *image, path);
    return decoded;
}

std::optional<Programming> programmingOfFile(const QString& path, const LoadedSettings& settings,
                                             const QString& refusal, QString* error) {
    const auto image = readImage(path, error);
    if (!image) {
        return std::nullopt;
    }
    const DecodeResult decoded = decodeFromStart(*image, settings, 0, GridTexts{});
    if (!decoded.complete()) {
        *error = QStringLiteral("%1 was decoded only in part, so it is not %2: %3")
                     .arg(path, refusal, decodeStopReason(decoded, *image));
        return std::nullopt;
    }
    return decoded.programming;
}

QString decodeStopReason(const DecodeResult& result, const RadioImage& image) {
    switch (result.stop) {
    case DecodeStop::None:
        return {};
    case DecodeStop::ModelCode:
        return QStringLiteral(
            "a model code in the settings is not a number, so nothing was decoded");
    case DecodeStop::Squelch:
        return byteOutsideList("squelch", image[kSqlOffset], kSqlItems);
    case DecodeStop::Monitor:
        return byteOutsideList("monitor key", image[kMoniOffset], kMoniKeyItems);
    case DecodeStop::TimeOut:
        return byteOutsideList("time-out", image[kTimeOutOffset], kTimeOutItems);
    }
    return {};
}

void warnIfIncomplete(const DecodeResult& result, const RadioImage& image, const QString& what,
                      const QString& advice) {
    if (result.complete()) {
        return;
    }
    QString message = QStringLiteral("%1 was decoded only in part: %2")
                          .arg(what, decodeStopReason(result, image));
    if (!advice.isEmpty()) {
        message += QStringLiteral("; ") + advice;
    }
    warn(message);
}

} // namespace norvel::cli
