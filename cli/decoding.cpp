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

DecodeResult decodeFromStart(const RadioImage& image, const LoadedSettings& settings, int model,
                             const GridTexts& texts) {
    DecodeInput start;
    start.programming.model = model;
    DefaultParameter(start.programming.settings, settings.defaults);
    return SoftDisplay(image, start, settings.catalogue, settings.defaults, texts);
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
