#include "cli/cli_options.h"

#include "config/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <algorithm>

namespace norvel::cli {

namespace {

const OptionDescription* findOption(const QList<OptionDescription>& options, const QString& name) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [&](const OptionDescription& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

bool isOption(const QString& arg) {
    return arg.size() > 1 && arg.startsWith(u'-');
}

} // namespace

std::optional<QString> CommandLine::value(const QString& name) const {
    const auto found = options_.constFind(name);
    return found == options_.constEnd() ? std::nullopt : std::optional(found->first());
}

std::optional<CommandLine>
parseCommandLine(const QStringList& args, const QList<OptionDescription>& options, QString* error) {
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--")) {
            line.positional_ += args.mid(i + 1);
            break;
        }
        if (!isOption(args[i])) {
            line.positional_ += args[i];
            continue;
        }
        const qsizetype equals = args[i].indexOf(u'=');
        const QString name = equals < 0 ? args[i] : args[i].left(equals);
        const OptionDescription* option = findOption(options, name);
        if (!option) {
            *error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
        if (line.options_.contains(name) && !option->repeatable) {
            *error = QStringLiteral("%1 given twice").arg(name);
            return std::nullopt;
        }
        if (!option->takesValue) {
            if (equals >= 0) {
                *error = QStringLiteral("%1 takes no value").arg(name);
                return std::nullopt;
            }
            line.options_[name] += QString();
            continue;
        }
        if (equals < 0 && i + 1 >= args.size()) {
            *error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
        line.options_[name] += equals >= 0 ? args[i].mid(equals + 1) : args[++i];
    }
    return line;
}

bool expectPositional(const CommandLine& line, const QStringList& names, QString* error) {
    const qsizetype given = line.positional().size();
    if (given < names.size()) {
        *error = QStringLiteral("missing %1").arg(names[given]);
    } else if (given > names.size()) {
        *error = QStringLiteral("unexpected argument \"%1\"").arg(line.positional()[names.size()]);
    }
    return given == names.size();
}

// The window's own settings by default, so that both see the same models and ports.
QString settingsFolder(const CommandLine& line) {
    const auto given = line.value(QStringLiteral("--settings"));
    return given ? *given : programPath(programFolder(), QStringLiteral("\\Setting"));
}

void warn(const QString& message) {
    QTextStream(stderr) << "norvel-cli: " << message << '\n';
}

int fail(const QString& message, int exitCode) {
    warn(message);
    return exitCode;
}

} // namespace norvel::cli
