#include "random_programming.h"

namespace norvel::testing {

namespace {

int anyOf(std::mt19937& random, int first, int last) {
    return std::uniform_int_distribution(first, last)(random);
}

double anyFrequency(std::mt19937& random) {
    constexpr int kSteps = 70 * 80; // 400 to 470 MHz
    return 400.0 + anyOf(random, 0, kSteps) * kFreStepMHz;
}

ChannelRow anyChannel(std::mt19937& random) {
    ChannelRow row;
    row.fill(kNotSet);
    if (anyOf(random, 0, 4) == 0) {
        return row;
    }
    row[ReceFre] = anyFrequency(random);
    row[TransFre] = anyOf(random, 0, 3) == 0 ? kNotSet : anyFrequency(random);
    row[ReceQT] = anyOf(random, 0, kQtDqtLast);
    row[TransQT] = anyOf(random, 0, kQtDqtLast);
    row[ForbidTrans] = anyOf(random, 0, 1);
    row[Shift] = anyOf(random, 0, 1);
    return row;
}

} // namespace

Programming randomProgramming(std::mt19937& random, const Catalogue& catalogue) {
    Programming programming;
    programming.model = anyOf(random, 0, int(catalogue.models.size()) - 1);
    programming.settings = {
        anyOf(random, 0, kMoniKeyItems - 1),  anyOf(random, 0, kTimeOutItems - 1),
        anyOf(random, 0, kSqlItems - 1),      anyOf(random, 0, kBatSaveItems - 1),
        anyOf(random, 0, kToneHintItems - 1), anyOf(random, 0, kWideNarrowItems - 1)};
    for (ChannelRow& row : programming.channels) {
        row = anyChannel(random);
    }
    return programming;
}

} // namespace norvel::testing
