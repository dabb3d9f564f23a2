#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace norvel::cli {

// An option a command accepts: "-o" or "--settings" with a value, "--raw" without; only a
// repeatable one ("--port 1 --port 2") may be given more than once.
struct OptionDescription {
    QString name;
    bool takesValue = true;
    bool repeatable = false;
};

// One command's arguments: positional arguments in order, options by name. Values may
// follow as the next argument or after "=" ("--model=2"); "--" ends the options.
class CommandLine {
  public:
    const QStringList& positional() const { return positional_; }
    std::optional<QString> value(const QString& name) const;
    // Every value of a repeatable option, in the order given.
    QStringList values(const QString& name) const { return options_.value(name); }
    bool flag(const QString& name) const { return options_.contains(name); }

  private:
    friend std::optional<CommandLine> parseCommandLine(const QStringList&,
                                                       const QList<OptionDescription>&, QString*);
    QStringList positional_;
    QHash<QString, QStringList> options_;
};

// Unknown options, a missing value, a value given to a flag and a repeated option that is not
// repeatable are
// errors described in `error`.
std::optional<CommandLine>
parseCommandLine(const QStringList& args, const QList<OptionDescription>& options, QString* error);

// Checks the number of positional arguments; the error names what is missing or extra.
bool expectPositional(const CommandLine& line, const QStringList& names, QString* error);

// "--settings DIR", or the Setting folder beside this program.
QString settingsFolder(const CommandLine& line);

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Prints "norvel-cli: <message>" on stderr.
void warn(const QString& message);

// Prints the message as `warn` does and returns `exitCode`.
int fail(const QString& message, int exitCode = kExitFailure);

} // namespace norvel::cli
