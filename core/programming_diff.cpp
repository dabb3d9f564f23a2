#include "core/programming_diff.h"

#include "core/number_text.h"

namespace norvel {

namespace {

using Kind = ProgrammingDifference::Kind;

constexpr Field kComparedFields[] = {ReceFre, TransFre, ReceQT, TransQT, ForbidTrans, Shift};

// Fields 6 and 7 are reserved and never reach the radio.
ChannelRow comparedRow(const ChannelRow& row) {
    return isChannelInUse(row) ? row : emptyChannelRow();
}

bool sameValue(const ChannelRow& a, const ChannelRow& b, Field field) {
    if (field == ReceFre || field == TransFre) {
        const auto shown = [](double mhz) {
            return mhz == kNotSet ? std::string() : formatFrequency(mhz);
        };
        return shown(a[field]) == shown(b[field]);
    }
    return a[field] == b[field];
}

void compareChannels(const ChannelTable& mine, const ChannelTable& other,
                     std::vector<ProgrammingDifference>& differences) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const ChannelRow a = comparedRow(mine[channel]);
        const ChannelRow b = comparedRow(other[channel]);
        for (const Field field : kComparedFields) {
            if (!sameValue(a, b, field)) {
                differences.push_back({Kind::ChannelField, {}, channel, field});
            }
        }
    }
}

void takeChannelField(ChannelRow& mine, const ChannelRow& other, Field field) {
    if (isChannelInUse(mine) != isChannelInUse(other)) {
        mine = comparedRow(other);
        return;
    }
    const bool transmitComesOrGoes = (mine[TransFre] == kNotSet) != (other[TransFre] == kNotSet);
    mine[field] = other[field];
    if (field == TransFre && transmitComesOrGoes) {
        mine[TransQT] = other[TransQT];
    }
}

} // namespace

std::vector<ProgrammingDifference> compareProgrammings(const Programming& mine,
                                                       const Programming& other) {
    std::vector<ProgrammingDifference> differences;
    if (mine.model != other.model) {
        differences.push_back({Kind::Model});
    }
    for (const FunctionSetting setting : kFunctionSettings) {
        if (settingPosition(mine.settings, setting) != settingPosition(other.settings, setting)) {
            differences.push_back({Kind::Setting, setting});
        }
    }
    compareChannels(mine.channels, other.channels, differences);
    return differences;
}

Programming takeOtherValues(const Programming& mine, const Programming& other,
                            const std::vector<ProgrammingDifference>& chosen) {
    Programming result = mine;
    for (const ProgrammingDifference& difference : chosen) {
        switch (difference.kind) {
        case Kind::Model:
            result.model = other.model;
            break;
        case Kind::Setting:
            settingPosition(result.settings, difference.setting) =
                settingPosition(other.settings, difference.setting);
            break;
        case Kind::ChannelField:
            if (difference.channel >= 0 && difference.channel < kChannelCount &&
                difference.field >= 0 && difference.field < kFieldCount) {
                takeChannelField(result.channels[difference.channel],
                                 other.channels[difference.channel], difference.field);
            }
            break;
        }
    }
    return result;
}

} // namespace norvel
