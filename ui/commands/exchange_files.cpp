#include "ui/commands/exchange_files.h"

#include "config/programming_json.h"
#include "config/qt_text.h"
#include "config/whole_file.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace norvel {
namespace {

// Far beyond any channel list, so a wrong choice of file is refused, not loaded whole.
constexpr qint64 kLargestCsv = 16 * 1024 * 1024;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

FileOutcome readFailure(const QFile& file, int language) {
    return FileOutcome::failure(
        qtText(TextId::gstrMsgReadFail, language).arg(shown(file.fileName()), file.errorString()));
}

FileOutcome writeFile(const QString& path, const QByteArray& bytes, int language) {
    QString error;
    if (!writeWholeFile(path, bytes, error))
        return FileOutcome::failure(
            qtText(TextId::gstrMsgWriteFail, language).arg(shown(path), error));
    return {};
}

} // namespace

CsvFileImport readCsvFile(const QString& path, const Catalogue& catalogue,
                          const CsvImportOptions& options, int language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {readFailure(file, language), {}};
    const QByteArray csv = file.read(kLargestCsv + 1);
    if (csv.size() > kLargestCsv)
        return {
            FileOutcome::failure(qtText(TextId::gstrMsgFileTooLarge, language).arg(shown(path))),
            {}};
    if (file.error() != QFileDevice::NoError)
        return {readFailure(file, language), {}};
    return {{},
            importChirpCsv(std::string_view(csv.constData(), std::size_t(csv.size())), catalogue,
                           options)};
}

FileOutcome writeCsvFile(const QString& path, const Programming& programming,
                         const Catalogue& catalogue, int language) {
    const ChirpExport exported = exportChirpCsv(programming, catalogue);
    FileOutcome outcome = writeFile(path, QByteArray::fromStdString(exported.csv), language);
    if (outcome.ok && !exported.warnings.empty()) {
        QStringList lines = {qtText(TextId::gstrMsgExportNotes, language).arg(shown(path))};
        for (const TextWithValues& warning : exported.warnings)
            lines.append(qtText(warning, language));
        outcome.message = lines.join(u'\n');
    }
    return outcome;
}

FileOutcome writeJsonFile(const QString& path, const Programming& programming, int language) {
    return writeFile(path, QJsonDocument(programmingToJson(programming)).toJson(), language);
}

FileOutcome writeExportFile(const QString& path, const Programming& programming,
                            const Catalogue& catalogue, int language) {
    if (path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        return writeJsonFile(path, programming, language);
    return writeCsvFile(path, programming, catalogue, language);
}

QString importFilter(int language) {
    return qtText(TextId::gstrFilterCsv, language);
}

QString exportFilter(int language) {
    return qtText(TextId::gstrFilterCsv, language) + QStringLiteral(";;") +
           qtText(TextId::gstrFilterJson, language);
}

} // namespace norvel
