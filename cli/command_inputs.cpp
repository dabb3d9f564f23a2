#include "cli/command_inputs.h"

#include "core/data_file.h"

#include <QFile>
#include <QFileInfo>

namespace norvel::cli {

std::optional<PreparedCommand> prepareFileCommand(const QStringList& args,
                                                  QList<OptionDescription> options,
                                                  const QStringList& positional, int& exitCode) {
    QString error;
    options += OptionDescription{QStringLiteral("--settings")};
    auto line = parseCommandLine(args, options, &error);
    if (!line || !expectPositional(*line, positional, &error)) {
        exitCode = fail(error, kExitUsage);
        return std::nullopt;
    }
    auto settings = loadSettings(settingsFolder(*line), &error);
    if (!settings) {
        exitCode = fail(error);
        return std::nullopt;
    }
    return PreparedCommand{std::move(*line), std::move(*settings)};
}

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<int> modelOf(const CommandLine& line, const Catalogue& catalogue) {
    bool ok = false;
    const int model =
        line.value(QStringLiteral("--model")).value_or(QStringLiteral("0")).toInt(&ok);
    return ok && model >= 0 && model < static_cast<int>(catalogue.models.size())
               ? std::optional(model)
               : std::nullopt;
}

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

int writeImageFile(const RadioImage& image, const QString& path) {
    if (writeDataFile(QFileInfo(path).filesystemFilePath(), image) != DataFileError::None) {
        return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}

int writeEncodedFile(const Programming& programming, const Catalogue& catalogue,
                     const QString& path) {
    const EncodeResult encoded = SetConvert(programming, catalogue);
    if (!encoded.image) {
        return fail(encodeErrorText(encoded.error, programming, catalogue));
    }
    return writeImageFile(*encoded.image, path);
}

} // namespace norvel::cli
