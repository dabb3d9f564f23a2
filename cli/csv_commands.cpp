#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "config/whole_file.h"
#include "core/chirp_csv.h"
#include "core/model_band.h"
#include "core/text_with_values.h"

#include <QTextStream>
#include <cstdio>

namespace norvel::cli {

namespace {

const OptionDescription kOutputOption{QStringLiteral("-o")};
const OptionDescription kModelOption{QStringLiteral("--model")};
const OptionDescription kBaseOption{QStringLiteral("--base")};
const OptionDescription kStrictOption{QStringLiteral("--strict"), false};

bool writeTextFile(const QString& path, const std::string& text, QString* error) {
    QString reason;
    if (writeWholeFile(path, QByteArray::fromStdString(text), reason))
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
    return false;
}

// The command line speaks English whatever the window's language.
QString englishText(const TextWithValues& text) {
    return QString::fromStdString(textIn(text, kEnglish));
}

QString issueText(const CsvIssue& issue) {
    static const char* const kinds[] = {"note", "changed", "skipped"};
    const QString what =
        QStringLiteral("%1: %2").arg(kinds[int(issue.kind)], englishText(issue.reason));
    if (issue.line == 0) {
        return what;
    }
    return QStringLiteral("line %1 (Location %2): %3")
        .arg(issue.line)
        .arg(QString::fromStdString(issue.location), what);
}

int countOf(const CsvImport& imported, CsvIssue::Kind kind) {
    return int(std::count_if(imported.issues.begin(), imported.issues.end(),
                             [kind](const CsvIssue& issue) { return issue.kind == kind; }));
}

QString summary(const CsvImport& imported, const LoadedSettings& settings) {
    const RadioModel& model = settings.catalogue.models[std::size_t(imported.programming->model)];
    return QStringLiteral("%1 channels imported for %2 (%3); %4 rows skipped, %5 changed")
        .arg(imported.channels)
        .arg(QString::fromStdString(model.name),
             QString::fromStdString(bandText(model, settings.pmr446Plan)))
        .arg(countOf(imported, CsvIssue::Kind::Skipped))
        .arg(countOf(imported, CsvIssue::Kind::Changed));
}

// Model and radio-wide settings the channels go with: a data file's, or the start state's.
std::optional<CsvImportOptions> importOptions(const PreparedCommand& command, int& exitCode) {
    const CommandLine& line = command.line;
    CsvImportOptions options{startProgramming(command.settings), false,
                             command.settings.pmr446Plan};
    if (const auto base = line.value(kBaseOption.name)) {
        QString error;
        const auto programming =
            programmingOfFile(*base, command.settings, QStringLiteral("used as a base"), &error);
        if (!programming) {
            exitCode = fail(error);
            return std::nullopt;
        }
        options.base = *programming;
    }
    if (line.value(kModelOption.name)) {
        const auto model = modelOf(line, command.settings.catalogue);
        if (!model) {
            exitCode = fail(QStringLiteral("--model must be a model position from 0 to %1")
                                .arg(command.settings.catalogue.models.size() - 1),
                            kExitUsage);
            return std::nullopt;
        }
        options.base.model = *model;
    }
    options.chooseModel = !line.value(kModelOption.name) && !line.value(kBaseOption.name);
    return options;
}

int saveImported(const CsvImport& imported, const PreparedCommand& command, const QString& output) {
    const Catalogue& catalogue = command.settings.catalogue;
    const bool inexact = countOf(imported, CsvIssue::Kind::Skipped) > 0 ||
                         countOf(imported, CsvIssue::Kind::Changed) > 0;
    if (inexact && command.line.flag(kStrictOption.name)) {
        return fail(QStringLiteral("--strict: not every row can be held as written, so %1 is "
                                   "not written")
                        .arg(output));
    }
    if (imported.channels == 0) {
        return fail(QStringLiteral("no row can be held, so %1 is not written").arg(output));
    }
    return writeEncodedFile(*imported.programming, catalogue, output);
}

} // namespace

int runExport(const QStringList& args) {
    int exitCode = 0;
    const auto command =
        prepareFileCommand(args, {kOutputOption}, {QStringLiteral("FILE.dat")}, exitCode);
    if (!command) {
        return exitCode;
    }
    QString error;
    const auto programming = programmingOfFile(
        command->line.positional().first(), command->settings, QStringLiteral("exported"), &error);
    if (!programming) {
        return fail(error);
    }
    const ChirpExport exported = exportChirpCsv(*programming, command->settings.catalogue);
    for (const TextWithValues& warning : exported.warnings) {
        warn(englishText(warning));
    }
    const auto output = command->line.value(kOutputOption.name);
    if (!output) {
        std::fwrite(exported.csv.data(), 1, exported.csv.size(), stdout);
        return 0;
    }
    return writeTextFile(*output, exported.csv, &error) ? 0 : fail(error);
}

int runImport(const QStringList& args) {
    int exitCode = 0;
    const auto command =
        prepareFileCommand(args, {kOutputOption, kModelOption, kBaseOption, kStrictOption},
                           {QStringLiteral("FILE.csv")}, exitCode);
    if (!command) {
        return exitCode;
    }
    const auto output = command->line.value(kOutputOption.name);
    if (!output) {
        return fail(QStringLiteral("missing -o FILE.dat"), kExitUsage);
    }
    const auto options = importOptions(*command, exitCode);
    if (!options) {
        return exitCode;
    }
    const QString input = command->line.positional().first();
    QString error;
    const auto csv = readWholeFile(input, &error);
    if (!csv) {
        return fail(error);
    }
    const CsvImport imported =
        importChirpCsv(csv->toStdString(), command->settings.catalogue, *options);
    if (!imported.programming) {
        return fail(QStringLiteral("%1: %2").arg(input, englishText(*imported.error)));
    }
    for (const CsvIssue& issue : imported.issues) {
        warn(issueText(issue));
    }
    warn(summary(imported, command->settings));
    return saveImported(imported, *command, *output);
}

} // namespace norvel::cli
