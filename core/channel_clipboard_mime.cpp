#include "core/channel_clipboard.h"
#include "core/paste_check.h"

#include <charconv>

namespace norvel {

namespace {

// A first line that names the format and its version, then one line of eight numbers per
// row in the shortest text that reads back to the same double.
constexpr std::string_view kMimeHeading = "norvel-channels 1\n";

std::string exactText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<double> readExact(std::string_view text) {
    double value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<ChannelRow> readRow(std::string_view line) {
    ChannelRow row;
    for (std::size_t field = 0; field < row.size(); ++field) {
        const auto end = line.find(' ');
        const bool last = field + 1 == row.size();
        if (last != (end == std::string_view::npos)) {
            return std::nullopt;
        }
        const auto value = readExact(line.substr(0, end));
        if (!value) {
            return std::nullopt;
        }
        row[field] = *value;
        line.remove_prefix(last ? line.size() : end + 1);
    }
    return row;
}

} // namespace

std::string channelsAsMime(const std::vector<ChannelRow>& rows) {
    std::string bytes(kMimeHeading);
    for (const ChannelRow& row : rows) {
        for (std::size_t field = 0; field < row.size(); ++field) {
            bytes += (field == 0 ? "" : " ") + exactText(row[field]);
        }
        bytes += '\n';
    }
    return bytes;
}

std::optional<std::vector<ChannelRow>> readChannelsMime(std::string_view bytes) {
    if (!bytes.starts_with(kMimeHeading)) {
        return std::nullopt;
    }
    bytes.remove_prefix(kMimeHeading.size());
    std::vector<ChannelRow> rows;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos || rows.size() == kChannelCount) {
            return std::nullopt;
        }
        const auto row = readRow(bytes.substr(0, end));
        if (!row) {
            return std::nullopt;
        }
        rows.push_back(*row);
        bytes.remove_prefix(end + 1);
    }
    return rows;
}

PasteResult pasteFromMime(std::string_view bytes, const PasteContext& context) {
    const PasteCheck check(context);
    const auto rows = readChannelsMime(bytes);
    if (!rows) {
        return {{}, {{0, -1, check.text(TextId::gstrPasteDamaged)}}};
    }
    std::vector<PastedRow> pasted;
    for (std::size_t at = 0; at < rows->size(); ++at) {
        pasted.push_back({static_cast<int>(at) + 1, (*rows)[at], {}});
    }
    return check.finish(std::move(pasted));
}

} // namespace norvel
