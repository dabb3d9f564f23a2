#include "core/chirp_row.h"

#include "core/number_text.h"
#include "core/text_trim.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace norvel {

namespace {

bool sameWordIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<double> megahertz(const std::string& text) {
    const auto value = readNumber(text);
    return value && std::isfinite(*value) && *value >= 0 ? value : std::nullopt;
}

} // namespace

// The first column of a name counts.
ChirpColumns::ChirpColumns(const std::vector<std::string>& header) {
    index_.fill(-1);
    for (std::size_t at = header.size(); at-- > 0;) {
        const std::string_view name = trimBlanks(header[at]);
        for (std::size_t c = 0; c < kChirpColumnNames.size(); ++c) {
            if (sameWordIgnoringCase(name, kChirpColumnNames[c])) {
                index_[c] = int(at);
            }
        }
    }
}

std::string ChirpColumns::text(const CsvRecord& record, ChirpColumn column,
                               std::string_view absent) const {
    const int at = index_[std::size_t(column)];
    if (at < 0 || std::size_t(at) >= record.fields.size()) {
        return std::string(absent);
    }
    return std::string(trimBlanks(record.fields[std::size_t(at)]));
}

std::optional<RowFrequencies> readRowFrequencies(const ChirpColumns& columns,
                                                 const CsvRecord& record, std::string& reason) {
    const std::string frequency = columns.text(record, ChirpColumn::Frequency);
    const std::string duplex = columns.text(record, ChirpColumn::Duplex);
    const std::string offsetText = columns.text(record, ChirpColumn::Offset, "0");
    const auto receive = megahertz(frequency);
    if (!receive) {
        reason = "Frequency \"" + frequency + "\" is not a frequency in MHz";
        return std::nullopt;
    }
    const auto offset = megahertz(offsetText);
    if (!offset && !duplex.empty() && duplex != "off") {
        reason = "Offset \"" + offsetText + "\" is not a frequency in MHz";
        return std::nullopt;
    }
    if (duplex.empty()) {
        return RowFrequencies{*receive, *receive};
    }
    if (duplex == "off") {
        return RowFrequencies{*receive, kNotSet};
    }
    if (duplex == "+" || duplex == "-") {
        return RowFrequencies{*receive, *receive + (duplex == "+" ? *offset : -*offset)};
    }
    if (duplex == "split") {
        return RowFrequencies{*receive, *offset};
    }
    reason = "Duplex \"" + duplex + "\" is not one of \"\", +, -, split, off";
    return std::nullopt;
}

} // namespace norvel
