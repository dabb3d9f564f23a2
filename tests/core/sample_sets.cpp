#include "sample_sets.h"

#include "core/channel_set_reader.h"

#include <cstdio>
#include <stdexcept>

namespace norvel::testing {

namespace {

ChannelSet readSet(const std::string& id, const std::string& csv, const std::string& rules) {
    ChannelSetReading reading = readChannelSet({id + ".csv", csv, id + ".rules", rules}, id, false);
    if (!reading.set) {
        throw std::runtime_error(channelSetErrorText(*reading.error, 2));
    }
    return *reading.set;
}

} // namespace

std::string setCsv(const std::string& rows) {
    return "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n" + rows;
}

ChannelSet pmr446Set() {
    std::string rows;
    for (int number = 1; number <= 16; ++number) {
        char row[80];
        std::snprintf(row, sizeof row, "%d,PMR %d,%.5f,,0,,88.5,88.5,NFM\n", number, number,
                      446.00625 + 0.0125 * (number - 1));
        rows += row;
    }
    return readSet("PMR446", setCsv(rows),
                   "name = PMR446\n"
                   "region = CEPT\nregion.source = ECC/DEC/(15)05\n"
                   "transmit = allowed\ntransmit.source = ECC/DEC/(15)05\n"
                   "licence = free\nlicence.source = ECC/DEC/(15)05\n"
                   "narrow-only = all\nnarrow-only.source = ECC/DEC/(15)05\n"
                   "time-limit = 180\ntime-limit.source = ECC/DEC/(15)05\n"
                   "power-limit = all: 0.5\npower-limit.source = ECC/DEC/(15)05\n"
                   "power-exceeded = all\npower-exceeded.source = family\n"
                   "power-exceeded.except-band = 446-446\n");
}

ChannelSet businessSet() {
    return readSet("Business",
                   setCsv("1,Repeater,450.1125,+,5,,88.5,88.5,FM\n"
                          "2,Yard,450.0125,,0,,88.5,88.5,FM\n"),
                   "name = Business\nname.zh = 商用\n"
                   "region = Somewhere\nregion.source = act 1\n"
                   "transmit = allowed\ntransmit.source = act 2\n"
                   "licence = needed\nlicence.source = act 3\n");
}

ChannelSet weatherSet() {
    return readSet("Weather", setCsv("1,WX,162.55,off,0,,88.5,88.5,FM\n"),
                   "name = Weather\n"
                   "region = Somewhere\nregion.source = act 1\n"
                   "transmit = receive-only\ntransmit.source = act 4\n"
                   "licence = free\nlicence.source = act 4\n");
}

} // namespace norvel::testing
