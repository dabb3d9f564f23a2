#include "core/channel_set_reader.h"
#include "core/number_text.h"
#include "core/text_trim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace norvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every key a rules file may hold; ".source" cites a rule, ".zh" gives a text in Chinese.
const std::set<std::string, std::less<>> kKeys = {"name",
                                                  "name.zh",
                                                  "region",
                                                  "region.zh",
                                                  "region.source",
                                                  "region.source.zh",
                                                  "transmit",
                                                  "transmit.source",
                                                  "transmit.source.zh",
                                                  "licence",
                                                  "licence.source",
                                                  "licence.source.zh",
                                                  "narrow-only",
                                                  "narrow-only.source",
                                                  "narrow-only.source.zh",
                                                  "time-limit",
                                                  "time-limit.source",
                                                  "time-limit.source.zh",
                                                  "power-limit",
                                                  "power-limit.source",
                                                  "power-limit.source.zh",
                                                  "power-exceeded",
                                                  "power-exceeded.source",
                                                  "power-exceeded.source.zh",
                                                  "power-exceeded.except-band"};

// The rules every set states; the others are optional.
constexpr std::string_view kRequired[] = {"name", "region", "transmit", "licence"};
// The rules that must cite their source when given.
constexpr std::string_view kSourced[] = {
    "region", "transmit", "licence", "narrow-only", "time-limit", "power-limit", "power-exceeded"};

struct KeyValue {
    int line = 0;
    std::string value;
};

// What a value must look like, as the file writes it.
constexpr std::string_view kChannelListForm = "all | none | 1-7, 15-22";

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(trimBlanks(text.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<int, int>> numberRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    const auto first = wholeNumber(trimBlanks(text.substr(0, dash)));
    const auto last =
        dash == std::string_view::npos ? first : wholeNumber(trimBlanks(text.substr(dash + 1)));
    if (!first || !last || *last < *first) {
        return std::nullopt;
    }
    return std::pair(*first, *last);
}

std::optional<SetChannelList> channelList(std::string_view text) {
    if (text == "all") {
        return SetChannelList::all();
    }
    SetChannelList list;
    if (text == "none") {
        return list;
    }
    for (const std::string_view part : split(text, ',')) {
        const auto range = numberRange(part);
        if (!range || range->first < 1) {
            return std::nullopt;
        }
        list.add(range->first, range->second);
    }
    return list;
}

// "1-7, 15-22: 2; 8-14: 0.5": channels and their limit in watts.
std::optional<std::vector<PowerLimit>> powerLimits(std::string_view text) {
    std::vector<PowerLimit> limits;
    for (const std::string_view part : split(text, ';')) {
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        const auto channels = channelList(trimBlanks(part.substr(0, colon)));
        const auto watts = readNumber(trimBlanks(part.substr(colon + 1)));
        if (!channels || !watts || !std::isfinite(*watts) || *watts <= 0) {
            return std::nullopt;
        }
        limits.push_back({*channels, *watts});
    }
    return limits;
}

class RulesReader {
  public:
    explicit RulesReader(const std::string& file) : file_(file) {}

    SetRulesReading read(std::string_view text) {
        if (text.starts_with(kByteOrderMark)) {
            text.remove_prefix(kByteOrderMark.size());
        }
        SetRulesReading reading;
        if (!collect(text) || !checkPresence()) {
            reading.error = error_;
            return reading;
        }
        if (!interpret(reading.name, reading.rules)) {
            reading.error = error_;
        }
        return reading;
    }

  private:
    bool collect(std::string_view text) {
        int number = 0;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            if (!collectLine(trimBlanks(line), ++number)) {
                return false;
            }
            start = end + 1;
        }
        return true;
    }

    bool collectLine(std::string_view line, int number) {
        if (line.empty() || line.starts_with('#')) {
            return true;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return fail(number, {TextId::gstrSetRulesBadLine, {std::string(line)}});
        }
        const std::string key(trimBlanks(line.substr(0, equals)));
        if (!kKeys.contains(key)) {
            return fail(number, {TextId::gstrSetRulesUnknownKey, {key}});
        }
        const auto [at, added] = values_.emplace(
            key, KeyValue{number, std::string(trimBlanks(line.substr(equals + 1)))});
        if (!added) {
            return fail(number, {TextId::gstrSetRulesTwice, {key}});
        }
        return true;
    }

    // Required rules, cited sources, and no companion key without its rule.
    bool checkPresence() {
        for (const std::string_view key : kRequired) {
            if (!has(key)) {
                return fail(0, {TextId::gstrSetRulesMissing, {std::string(key)}});
            }
        }
        for (const std::string_view key : kSourced) {
            const std::string source = std::string(key) + ".source";
            if (has(key) && (!has(source) || values_.find(source)->second.value.empty())) {
                return fail(lineOf(key), {TextId::gstrSetRulesNoSource, {std::string(key)}});
            }
        }
        for (const auto& [key, value] : values_) {
            const std::string rule = key.substr(0, key.find('.'));
            if (!has(rule)) {
                return fail(value.line, {TextId::gstrSetRulesOrphan, {key, rule}});
            }
        }
        return true;
    }

    bool interpret(SetText& name, SetRules& rules) {
        name = {text("name"), text("name.zh")};
        rules.region = {{text("region"), text("region.zh")}, source("region")};
        return readChoice("transmit", "allowed", "receive-only", rules.transmitAllowed) &&
               readChoice("licence", "needed", "free", rules.licenceNeeded) &&
               readNarrowOnly(rules) && readTimeLimit(rules) && readPowerLimits(rules) &&
               readPowerExceeded(rules);
    }

    bool readChoice(std::string_view key, std::string_view yes, std::string_view no,
                    Sourced<bool>& rule) {
        const std::string value = text(key);
        if (value != yes && value != no) {
            return badValue(key, std::string(yes) + " | " + std::string(no));
        }
        rule = {value == yes, source(key)};
        return true;
    }

    bool readNarrowOnly(SetRules& rules) {
        if (!has("narrow-only")) {
            return true;
        }
        const auto list = channelList(text("narrow-only"));
        if (!list) {
            return badValue("narrow-only", std::string(kChannelListForm));
        }
        rules.narrowOnly = {*list, source("narrow-only")};
        return true;
    }

    bool readTimeLimit(SetRules& rules) {
        if (!has("time-limit") || text("time-limit") == "none") {
            rules.timeLimitSeconds.source = source("time-limit");
            return true;
        }
        const auto seconds = wholeNumber(text("time-limit"));
        if (!seconds || *seconds == 0) {
            return badValue("time-limit", "180 | none");
        }
        rules.timeLimitSeconds = {*seconds, source("time-limit")};
        return true;
    }

    bool readPowerLimits(SetRules& rules) {
        if (!has("power-limit")) {
            return true;
        }
        const auto limits = powerLimits(text("power-limit"));
        if (!limits) {
            return badValue("power-limit", "1-7, 15-22: 2; 8-14: 0.5");
        }
        rules.powerLimits = {*limits, source("power-limit")};
        return true;
    }

    bool readPowerExceeded(SetRules& rules) {
        if (!has("power-exceeded")) {
            return true;
        }
        const auto list = channelList(text("power-exceeded"));
        if (!list) {
            return badValue("power-exceeded", std::string(kChannelListForm));
        }
        rules.powerExceeded = {*list, source("power-exceeded")};
        if (has("power-exceeded.except-band")) {
            const auto band = numberRange(text("power-exceeded.except-band"));
            if (!band) {
                return badValue("power-exceeded.except-band", "446-446");
            }
            rules.powerKeptByBand = BandEdges{band->first, band->second};
        }
        return true;
    }

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    int lineOf(std::string_view key) const { return values_.find(key)->second.line; }
    std::string text(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::string() : found->second.value;
    }
    SetText source(std::string_view key) const {
        const std::string cited = std::string(key) + ".source";
        return {text(cited), text(cited + ".zh")};
    }

    bool badValue(std::string_view key, std::string form) {
        return fail(lineOf(key),
                    {TextId::gstrSetRulesBadValue, {std::string(key), text(key), std::move(form)}});
    }

    bool fail(int line, TextWithValues reason) {
        error_ = ChannelSetError{file_, line, std::move(reason)};
        return false;
    }

    const std::string& file_;
    std::map<std::string, KeyValue, std::less<>> values_;
    ChannelSetError error_;
};

} // namespace

SetRulesReading readSetRules(std::string_view text, const std::string& file) {
    return RulesReader(file).read(text);
}

} // namespace norvel
