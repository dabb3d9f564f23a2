#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/decoding.h"
#include "config/channel_set_library.h"
#include "config/program_folder.h"
#include "core/channel_set_folders.h"
#include "core/channel_set_insert.h"
#include "core/model_band.h"

#include <QTextStream>

namespace norvel::cli {

namespace {

const OptionDescription kOutputOption{QStringLiteral("-o")};
const OptionDescription kChannelsOption{QStringLiteral("--channels")};
const OptionDescription kFromOption{QStringLiteral("--from")};
const OptionDescription kEmptyOnlyOption{QStringLiteral("--empty-only"), false};

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A set's file that cannot be used, told on stderr; true when there was one.
bool warnOfErrors(const ChannelSetLibrary& library) {
    for (const ChannelSetError& error : library.errors) {
        warn(text(channelSetErrorText(error, kEnglish)));
    }
    return !library.errors.empty();
}

template <typename Value>
void printRule(QTextStream& out, const char* name, const QString& value,
               const Sourced<Value>& rule) {
    out << "  " << name << ": " << value << "  [" << text(rule.source.english) << "]\n";
}

QString powerLimitsText(const std::vector<PowerLimit>& limits) {
    QStringList parts;
    for (const PowerLimit& limit : limits) {
        parts << QStringLiteral("%1: %2 W").arg(text(limit.channels.text())).arg(limit.watts);
    }
    return parts.join(QStringLiteral("; "));
}

void printSet(QTextStream& out, const ChannelSet& set) {
    const SetRules& rules = set.rules;
    out << text(set.id) << "  " << text(set.name.english);
    if (!set.name.chinese.empty()) {
        out << " / " << text(set.name.chinese);
    }
    out << " - " << set.channels.size() << (set.channels.size() == 1 ? " channel, " : " channels, ")
        << (set.usersOwn ? "the user's own: " : "shipped: ") << text(set.file) << '\n';
    printRule(out, "region", text(rules.region.value.english), rules.region);
    printRule(out, "transmit",
              rules.transmitAllowed.value ? QStringLiteral("allowed")
                                          : QStringLiteral("receive-only"),
              rules.transmitAllowed);
    printRule(out, "licence",
              rules.licenceNeeded.value ? QStringLiteral("needed") : QStringLiteral("free"),
              rules.licenceNeeded);
    if (!rules.narrowOnly.source.english.empty()) {
        printRule(out, "narrow only", text(rules.narrowOnly.value.text()), rules.narrowOnly);
    }
    if (!rules.timeLimitSeconds.source.english.empty()) {
        const auto& limit = rules.timeLimitSeconds.value;
        printRule(out, "time limit",
                  limit ? QStringLiteral("%1 s").arg(*limit) : QStringLiteral("none"),
                  rules.timeLimitSeconds);
    }
    if (!rules.powerLimits.source.english.empty()) {
        printRule(out, "power limit", powerLimitsText(rules.powerLimits.value), rules.powerLimits);
    }
    if (!rules.powerExceeded.source.english.empty()) {
        QString exceeded = text(rules.powerExceeded.value.text());
        if (const auto& band = rules.powerKeptByBand) {
            exceeded +=
                QStringLiteral(", except on models of %1-%2 MHz").arg(band->low).arg(band->high);
        }
        printRule(out, "power may be exceeded on", exceeded, rules.powerExceeded);
    }
}

// "1-8, 12" as positions in the set's channels; nullopt when it names a channel the set lacks.
std::optional<std::vector<int>> chosenChannels(const ChannelSet& set,
                                               const std::optional<QString>& list) {
    std::vector<int> chosen;
    for (std::size_t at = 0; at < set.channels.size(); ++at) {
        chosen.push_back(int(at));
    }
    if (!list) {
        return chosen;
    }
    std::vector<int> numbers;
    for (const QString& part : list->split(u',')) {
        const QStringList ends = part.trimmed().split(u'-');
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.first().trimmed().toInt(&firstOk);
        const int last = ends.last().trimmed().toInt(&lastOk);
        if (!firstOk || !lastOk || ends.size() > 2 || last < first) {
            return std::nullopt;
        }
        for (int number = first; number <= last; ++number) {
            numbers.push_back(number);
        }
    }
    std::erase_if(chosen, [&](int at) {
        return std::find(numbers.begin(), numbers.end(), set.channels[std::size_t(at)].number) ==
               numbers.end();
    });
    return chosen.size() == numbers.size() ? std::optional(chosen) : std::nullopt;
}

std::optional<int> firstChannel(const CommandLine& line) {
    bool ok = false;
    const int channel = line.value(kFromOption.name).value_or(QStringLiteral("1")).toInt(&ok);
    return ok && channel >= 1 && channel <= kChannelCount ? std::optional(channel - 1)
                                                          : std::nullopt;
}

void reportInsert(const ChannelSet& set, const SetInsertResult& result) {
    for (const SetRefusal& refusal : result.refused) {
        warn(QStringLiteral("refused: channel %1 (%2) of %3: %4")
                 .arg(refusal.number)
                 .arg(text(refusal.name), text(set.id), text(refusal.reason)));
    }
    QStringList placed;
    for (const int channel : result.placed) {
        placed << QString::number(channel + 1);
    }
    warn(QStringLiteral("%1 channels of %2 put into channels %3; %4 refused")
             .arg(result.placed.size())
             .arg(text(set.id), placed.isEmpty() ? QStringLiteral("none") : placed.join(u','))
             .arg(result.refused.size()));
}

} // namespace

int runSets(const QStringList& args) {
    QString error;
    const auto line = parseCommandLine(args, {}, &error);
    if (!line || !expectPositional(*line, {}, &error)) {
        return fail(error, kExitUsage);
    }
    const ChannelSetLibrary library = loadChannelSetLibrary(programFolder());
    QTextStream out(stdout);
    for (const ChannelSet& set : library.sets) {
        printSet(out, set);
    }
    out.flush();
    return warnOfErrors(library) ? kExitFailure : 0;
}

int runInsertSet(const QStringList& args) {
    int exitCode = 0;
    const auto command =
        prepareFileCommand(args, {kOutputOption, kChannelsOption, kFromOption, kEmptyOnlyOption},
                           {QStringLiteral("SET"), QStringLiteral("FILE.dat")}, exitCode);
    if (!command) {
        return exitCode;
    }
    const CommandLine& line = command->line;
    const ChannelSetLibrary library = loadChannelSetLibrary(programFolder());
    warnOfErrors(library);
    const ChannelSet* set = findChannelSet(library, line.positional().first().toStdString());
    if (!set) {
        return fail(QStringLiteral("no set is named %1; \"norvel-cli sets\" lists them")
                        .arg(line.positional().first()),
                    kExitUsage);
    }
    const auto chosen = chosenChannels(*set, line.value(kChannelsOption.name));
    const auto first = firstChannel(line);
    if (!chosen || !first || (line.flag(kEmptyOnlyOption.name) && line.value(kFromOption.name))) {
        return fail(
            !chosen
                ? QStringLiteral("--channels must name channels of %1, e.g. 1-8").arg(text(set->id))
            : !first ? QStringLiteral("--from must be a channel from 1 to 16")
                     : QStringLiteral("--from and --empty-only exclude each other"),
            kExitUsage);
    }
    const QString input = line.positional().at(1);
    QString error;
    auto programming =
        programmingOfFile(input, command->settings, QStringLiteral("changed"), &error);
    if (!programming) {
        return fail(error);
    }
    const RadioModel& model = command->settings.catalogue.models[std::size_t(programming->model)];
    const PasteContext context{command->settings.catalogue.qtdqt, model, *first, kEnglish, false,
                               command->settings.pmr446Plan};
    const SetPlacement placement = line.flag(kEmptyOnlyOption.name)
                                       ? SetPlacement::EmptyChannelsOnly
                                       : SetPlacement::FromChannel;
    const SetInsertResult result =
        insertChannelSet(programming->channels, {*set, *chosen, placement, *first}, context);
    reportInsert(*set, result);
    const QString output = line.value(kOutputOption.name).value_or(input);
    if (result.placed.empty()) {
        return fail(QStringLiteral("no channel of %1 fits, so %2 is not written")
                        .arg(text(set->id), output));
    }
    programming->channels = result.channels;
    return writeEncodedFile(*programming, command->settings.catalogue, output);
}

} // namespace norvel::cli
