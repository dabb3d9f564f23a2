#include "core/programming_check.h"

#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace norvel {

namespace {

long long tenHertz(double mhz) {
    return std::llround(mhz * 100000);
}

bool sameFrequency(double a, double b) {
    return a != kNotSet && b != kNotSet && std::isfinite(a) && std::isfinite(b) &&
           tenHertz(a) == tenHertz(b);
}

bool transmits(const ChannelRow& row) {
    return row[TransFre] != kNotSet;
}

// A channel of the programming as a channel of a set.
struct Membership {
    std::size_t set = 0; // position in the sets
    const SetChannel* channel = nullptr;
};

using SetRuleTest = std::function<bool(const ChannelSet&, const SetChannel&)>;

class ProgrammingChecker {
  public:
    explicit ProgrammingChecker(const CheckInput& input)
        : input_(input), channels_(input.programming.channels) {
        const int model = input.programming.model;
        if (model >= 0 && model < int(input.catalogue.models.size())) {
            model_ = &input.catalogue.models[std::size_t(model)];
        }
    }

    std::vector<CheckFinding> run() {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (!isChannelInUse(row(channel))) {
                continue;
            }
            checkFrequency(channel, ReceFre);
            checkFrequency(channel, TransFre);
            checkDuplicate(channel);
            checkTransmitFrequency(channel);
        }
        checkBandwidth();
        checkTimeOut();
        checkPower();
        return std::move(findings_);
    }

  private:
    const ChannelRow& row(int channel) const { return channels_[std::size_t(channel)]; }
    const ChannelSet& set(std::size_t at) const { return input_.sets[at]; }

    void add(CheckRule rule, std::vector<int> channels, SetText setName, TextId sentence,
             std::vector<std::string> values, SetText source = {}) {
        findings_.push_back({rule, std::move(channels), std::move(setName), std::move(source),
                             sentence, std::move(values)});
    }

    // A simplex channel's transmit frequency is its receive frequency: found once.
    void checkFrequency(int channel, Field field) {
        const double mhz = row(channel)[field];
        const bool receive = field == ReceFre;
        if (!model_ || mhz == kNotSet || (!receive && mhz == row(channel)[ReceFre])) {
            return;
        }
        if (!isInModelBand(*model_, mhz, input_.plan)) {
            add(CheckRule::Band, {channel}, {},
                receive ? TextId::gstrFindBandReceive : TextId::gstrFindBandTransmit,
                {formatFrequency(mhz), bandText(*model_, input_.plan), model_->name});
            return;
        }
        const auto fit = fitToRaster(*model_, mhz);
        if (fit && !fit->onRaster) {
            add(CheckRule::Step, {channel}, {},
                receive ? TextId::gstrFindStepReceive : TextId::gstrFindStepTransmit,
                {formatFrequency(mhz), formatFrequency(fit->stored)});
        }
    }

    void checkDuplicate(int channel) {
        const ChannelRow& mine = row(channel);
        for (int earlier = 0; earlier < channel; ++earlier) {
            const ChannelRow& other = row(earlier);
            if (!isChannelInUse(other) || !sameFrequency(mine[ReceFre], other[ReceFre]) ||
                mine[ReceQT] != other[ReceQT]) {
                continue;
            }
            const std::string frequency = formatFrequency(mine[ReceFre]);
            const std::string number = std::to_string(earlier + 1);
            if (mine[ReceQT] > 0) {
                add(CheckRule::Duplicate, {channel}, {}, TextId::gstrFindDuplicate,
                    {frequency, decodeText(mine[ReceQT]), number});
            } else {
                add(CheckRule::Duplicate, {channel}, {}, TextId::gstrFindDuplicateNoDecode,
                    {frequency, number});
            }
            return;
        }
    }

    std::string decodeText(double position) const {
        const auto at = std::size_t(std::lround(position));
        const auto& shows = input_.catalogue.qtdqt.shows;
        return at < shows.size() ? formatTone(shows[at]) : shortestText(position);
    }

    // The first set of `test` that holds `mhz` among its frequencies.
    const ChannelSet* setWithFrequency(double mhz,
                                       const std::function<bool(const ChannelSet&)>& test) const {
        for (const ChannelSet& candidate : input_.sets) {
            const bool holds = std::any_of(
                candidate.channels.begin(), candidate.channels.end(), [mhz](const SetChannel& c) {
                    return sameFrequency(c.receive, mhz) || sameFrequency(c.transmit, mhz);
                });
            if (holds && test(candidate)) {
                return &candidate;
            }
        }
        return nullptr;
    }

    void checkTransmitFrequency(int channel) {
        const double mhz = row(channel)[TransFre];
        if (mhz == kNotSet) {
            return;
        }
        const std::string frequency = formatFrequency(mhz);
        const auto receiveOnly = [](const ChannelSet& s) { return !s.rules.transmitAllowed.value; };
        if (const ChannelSet* found = setWithFrequency(mhz, receiveOnly)) {
            add(CheckRule::ReceiveOnly, {channel}, found->name, TextId::gstrFindReceiveOnly,
                {frequency}, found->rules.transmitAllowed.source);
            return;
        }
        const auto free = [](const ChannelSet& s) {
            return s.rules.transmitAllowed.value && !s.rules.licenceNeeded.value;
        };
        if (setWithFrequency(mhz, free)) {
            return;
        }
        const auto needed = [](const ChannelSet& s) {
            return s.rules.transmitAllowed.value && s.rules.licenceNeeded.value;
        };
        if (const ChannelSet* found = setWithFrequency(mhz, needed)) {
            add(CheckRule::Licence, {channel}, found->name, TextId::gstrFindLicenceNeeded,
                {frequency}, found->rules.licenceNeeded.source);
            return;
        }
        const SetText freeSets = licenceFreeSetsOfBand();
        add(CheckRule::Licence, {channel}, freeSets,
            freeSets.english.empty() ? TextId::gstrFindLicenceNoFreeSet
                                     : TextId::gstrFindLicenceOutside,
            {frequency});
    }

    // The names of the licence-free sets with a channel inside the model's band.
    SetText licenceFreeSetsOfBand() const {
        SetText names;
        for (const ChannelSet& candidate : input_.sets) {
            const bool inBand =
                model_ && std::any_of(candidate.channels.begin(), candidate.channels.end(),
                                      [this](const SetChannel& c) {
                                          return isInModelBand(*model_, c.receive, input_.plan);
                                      });
            if (inBand && candidate.rules.transmitAllowed.value &&
                !candidate.rules.licenceNeeded.value) {
                names.english += (names.english.empty() ? "" : ", ") + candidate.name.english;
                names.chinese += (names.chinese.empty() ? "" : "、") + candidate.name.in(kChinese);
            }
        }
        return names;
    }

    std::vector<Membership> membershipsOf(int channel) const {
        const ChannelRow& mine = row(channel);
        std::vector<Membership> found;
        for (std::size_t at = 0; at < input_.sets.size(); ++at) {
            for (const SetChannel& candidate : set(at).channels) {
                if (sameFrequency(mine[ReceFre], candidate.receive) &&
                    (!transmits(mine) || sameFrequency(mine[TransFre], candidate.transmit))) {
                    found.push_back({at, &candidate});
                }
            }
        }
        return found;
    }

    // The channel's first set, when the channel is a channel of a set and every set it is a
    // channel of holds it to the rule.
    std::optional<Membership> heldBy(int channel, const SetRuleTest& test) const {
        const std::vector<Membership> memberships = membershipsOf(channel);
        const bool held =
            !memberships.empty() &&
            std::all_of(memberships.begin(), memberships.end(),
                        [&](const Membership& m) { return test(set(m.set), *m.channel); });
        return held ? std::optional(memberships.front()) : std::nullopt;
    }

    // The channels each set holds to the rule, by set (and by `split` within a set).
    std::map<std::pair<std::size_t, double>, std::vector<int>>
    channelsHeld(const SetRuleTest& test, bool transmittingOnly,
                 const std::function<double(const ChannelSet&, const SetChannel&)>& split) const {
        std::map<std::pair<std::size_t, double>, std::vector<int>> held;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (!isChannelInUse(row(channel)) || (transmittingOnly && !transmits(row(channel)))) {
                continue;
            }
            if (const auto membership = heldBy(channel, test)) {
                held[{membership->set, split(set(membership->set), *membership->channel)}]
                    .push_back(channel);
            }
        }
        return held;
    }

    static double noSplit(const ChannelSet&, const SetChannel&) { return 0; }

    void checkBandwidth() {
        if (input_.programming.settings.wideNarrow != 0) {
            return;
        }
        const auto narrow = [](const ChannelSet& s, const SetChannel& c) {
            return s.rules.narrowOnly.value.covers(c.number);
        };
        for (const auto& [key, channels] : channelsHeld(narrow, false, noSplit)) {
            const ChannelSet& holder = set(key.first);
            add(CheckRule::Bandwidth, channels, holder.name, TextId::gstrFindNarrowOnly, {},
                holder.rules.narrowOnly.source);
        }
    }

    void checkTimeOut() {
        const int position = input_.programming.settings.timeOut;
        if (position < 0) {
            return;
        }
        const int seconds = 30 * position;
        const auto exceeded = [seconds](const ChannelSet& s, const SetChannel&) {
            const auto& limit = s.rules.timeLimitSeconds.value;
            return limit && (seconds == 0 || seconds > *limit);
        };
        for (const auto& [key, channels] : channelsHeld(exceeded, true, noSplit)) {
            const ChannelSet& holder = set(key.first);
            const auto& limit = holder.rules.timeLimitSeconds;
            add(CheckRule::TimeOut, channels, holder.name,
                seconds == 0 ? TextId::gstrFindTimeOutOff : TextId::gstrFindTimeOutLong,
                {std::to_string(*limit.value), std::to_string(seconds)}, limit.source);
        }
    }

    bool keepsPowerOf(const ChannelSet& holder) const {
        const auto& band = holder.rules.powerKeptByBand;
        return model_ && band && model_->lowEdge == band->low && model_->highEdge == band->high;
    }

    void checkPower() {
        const auto exceeded = [this](const ChannelSet& s, const SetChannel& c) {
            return s.rules.powerExceeded.value.covers(c.number) && s.rules.powerLimitOf(c.number) &&
                   !keepsPowerOf(s);
        };
        const auto limit = [](const ChannelSet& s, const SetChannel& c) {
            return *s.rules.powerLimitOf(c.number);
        };
        for (const auto& [key, channels] : channelsHeld(exceeded, true, limit)) {
            const ChannelSet& holder = set(key.first);
            add(CheckRule::Power, channels, holder.name, TextId::gstrFindPower,
                {shortestText(key.second)}, holder.rules.powerLimits.source);
        }
    }

    const CheckInput& input_;
    const ChannelTable& channels_;
    const RadioModel* model_ = nullptr;
    std::vector<CheckFinding> findings_;
};

} // namespace

std::vector<CheckFinding> checkProgramming(const CheckInput& input) {
    return ProgrammingChecker(input).run();
}

bool hasErrors(const std::vector<CheckFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const CheckFinding& finding) { return !finding.isNote(); });
}

} // namespace norvel
