#include "core/channel_moves.h"

#include <algorithm>

namespace norvel {
namespace {

ChannelRow emptyRow() {
    ChannelRow row;
    row.fill(kNotSet);
    return row;
}

bool contains(const ChannelRows& rows, int channel) {
    return std::binary_search(rows.begin(), rows.end(), channel);
}

// The table with the channels of `rows` taken out, and those channels apart, both in order.
std::pair<std::vector<ChannelRow>, std::vector<ChannelRow>> split(const ChannelTable& table,
                                                                  const ChannelRows& rows) {
    std::vector<ChannelRow> kept;
    std::vector<ChannelRow> taken;
    for (int channel = 0; channel < kChannelCount; ++channel)
        (contains(rows, channel) ? taken : kept).push_back(table[channel]);
    return {kept, taken};
}

ChannelTable tableOf(const std::vector<ChannelRow>& rows) {
    ChannelTable table = emptyChannelTable();
    std::copy_n(rows.begin(), std::min<std::size_t>(rows.size(), kChannelCount), table.begin());
    return table;
}

} // namespace

ChannelRows normalisedRows(ChannelRows rows) {
    std::erase_if(rows, [](int channel) { return channel < 0 || channel >= kChannelCount; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

MovedChannels moveChannels(const ChannelTable& table, const ChannelRows& rows, int step) {
    const ChannelRows selected = normalisedRows(rows);
    step = std::clamp(step, -1, 1);
    if (selected.empty() || step == 0 || selected.front() + step < 0 ||
        selected.back() + step >= kChannelCount)
        return {table, selected};
    // Each channel swaps with its neighbour, the one nearest the edge first, so that a gap
    // in the selection moves along with it.
    MovedChannels moved{table, selected};
    const auto swapWithNeighbour = [&](int& channel) {
        std::swap(moved.channels[channel], moved.channels[channel + step]);
        channel += step;
    };
    if (step < 0)
        std::for_each(moved.rows.begin(), moved.rows.end(), swapWithNeighbour);
    else
        std::for_each(moved.rows.rbegin(), moved.rows.rend(), swapWithNeighbour);
    return moved;
}

MovedChannels moveChannelsTo(const ChannelTable& table, const ChannelRows& rows, int target) {
    const ChannelRows selected = normalisedRows(rows);
    target = std::clamp(target, 0, kChannelCount);
    auto [kept, taken] = split(table, selected);
    // The place among the channels left, counted without the moved ones above the target.
    const auto above = std::count_if(selected.begin(), selected.end(),
                                     [target](int channel) { return channel < target; });
    const auto at = static_cast<std::ptrdiff_t>(target) - above;
    kept.insert(kept.begin() + at, taken.begin(), taken.end());
    ChannelRows placed(taken.size());
    for (std::size_t index = 0; index < taken.size(); ++index)
        placed[index] = static_cast<int>(at + static_cast<std::ptrdiff_t>(index));
    return {tableOf(kept), placed};
}

ChannelTable insertEmptyChannel(const ChannelTable& table, int at) {
    if (at < 0 || at >= kChannelCount)
        return table;
    std::vector<ChannelRow> rows(table.begin(), table.end());
    rows.insert(rows.begin() + at, emptyRow());
    return tableOf(rows);
}

ChannelTable deleteChannelsClosingGap(const ChannelTable& table, const ChannelRows& rows) {
    return tableOf(split(table, normalisedRows(rows)).first);
}

ChannelTable clearChannels(const ChannelTable& table, const ChannelRows& rows) {
    ChannelTable cleared = table;
    for (int channel : normalisedRows(rows))
        cleared[channel] = emptyRow();
    return cleared;
}

ChannelTable placeChannels(const ChannelTable& table, int first,
                           const std::vector<ChannelRow>& pasted) {
    ChannelTable placed = table;
    for (std::size_t index = 0; index < pasted.size(); ++index) {
        const auto channel = static_cast<std::size_t>(first) + index;
        if (first < 0 || channel >= kChannelCount)
            break;
        placed[channel] = pasted[index];
    }
    return placed;
}

ChannelTable sortByReceiveFrequency(const ChannelTable& table) {
    ChannelTable sorted = table;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ChannelRow& a, const ChannelRow& b) {
        if (!isChannelInUse(a) || !isChannelInUse(b)) {
            return isChannelInUse(a) && !isChannelInUse(b);
        }
        return a[ReceFre] < b[ReceFre];
    });
    return sorted;
}

} // namespace norvel
