/*
 * Turns one CSV record of CHIRP's export into frequencies, squelch column text and a mode check.
 * ChirpColumns is built once from the header record and then picks each later record's fields by
 * column. readRowFrequencies and modeFault report a refused row through a ChirpFault.
 * readSquelchColumns only gathers text for channelSquelchOf to parse.
 */
#include "core/chirp_row.h"

#include "core/number_text.h"
#include "core/text_case.h"
#include "core/text_trim.h"

#include <cmath>

namespace norvel {

namespace {

// Accepts zero but refuses negative, infinite and NaN values, and any text readNumber cannot read.
std::optional<double> megahertz(const std::string& text) {
    const auto value = readNumber(text);
    return value && std::isfinite(*value) && *value >= 0 ? value : std::nullopt;
}

} // namespace

// The first column of a name counts.
ChirpColumns::ChirpColumns(const std::vector<std::string>& header) {
    index_.fill(-1);
    // Walks the header from its last cell to its first, so an earlier cell with the same name
    // overwrites a later one: for "Frequency,FREQUENCY" the index ends at 0. Unmatched columns
    // stay -1.
    for (std::size_t at = header.size(); at-- > 0;) {
        const std::string_view name = trimBlanks(header[at]);
        for (std::size_t c = 0; c < kChirpColumnNames.size(); ++c) {
            if (equalsIgnoringCase(name, kChirpColumnNames[c])) {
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
                                                 const CsvRecord& record,
                                                 std::optional<ChirpFault>& fault) {
    // Duplex is compared case-sensitively after trimming; a file without an Offset column reads as
    // offset 0.
    const std::string frequency = columns.text(record, ChirpColumn::Frequency);
    const std::string duplex = columns.text(record, ChirpColumn::Duplex);
    const std::string offsetText = columns.text(record, ChirpColumn::Offset, "0");
    const auto notMegahertz = [&](const char* column, const std::string& text) {
        fault = ChirpFault{column, text, {TextId::gstrCsvNotMegahertz, {column, text}}};
        return std::nullopt;
    };
    const auto receive = megahertz(frequency);
    if (!receive) {
        return notMegahertz("Frequency", frequency);
    }
    const auto offset = megahertz(offsetText);
    // Offset is only checked when Duplex uses it, so an unreadable Offset on a simplex or "off"
    // row is ignored.
    if (!offset && !duplex.empty() && duplex != "off") {
        return notMegahertz("Offset", offsetText);
    }
    if (duplex.empty()) {
        return RowFrequencies{*receive, *receive};
    }
    if (duplex == "off") {
        return RowFrequencies{*receive, kNotSet};
    }
    // Example: Frequency 146.94, Duplex "-", Offset 0.6 gives transmit 146.34.
    if (duplex == "+" || duplex == "-") {
        return RowFrequencies{*receive, *receive + (duplex == "+" ? *offset : -*offset)};
    }
    // For split, the Offset column holds the transmit frequency itself, not a difference.
    if (duplex == "split") {
        return RowFrequencies{*receive, *offset};
    }
    fault = ChirpFault{"Duplex", duplex, {TextId::gstrCsvBadDuplex, {duplex}}};
    return std::nullopt;
}

ChirpSquelch readSquelchColumns(const ChirpColumns& columns, const CsvRecord& record) {
    ChirpSquelch squelch;
    // Passing the field's current value as `absent` keeps ChirpSquelch's default when the file
    // lacks the column or the row ends early.
    const auto take = [&](std::string& field, ChirpColumn column) {
        field = columns.text(record, column, field);
    };
    take(squelch.toneMode, ChirpColumn::Tone);
    take(squelch.rToneFreq, ChirpColumn::rToneFreq);
    take(squelch.cToneFreq, ChirpColumn::cToneFreq);
    take(squelch.dtcsCode, ChirpColumn::DtcsCode);
    take(squelch.dtcsPolarity, ChirpColumn::DtcsPolarity);
    // Seeding RxDtcsCode with DtcsCode makes a file without an RxDtcsCode column use the same code
    // on receive.
    squelch.rxDtcsCode = squelch.dtcsCode;
    take(squelch.rxDtcsCode, ChirpColumn::RxDtcsCode);
    take(squelch.crossMode, ChirpColumn::CrossMode);
    return squelch;
}

std::optional<ChirpFault> modeFault(const std::string& mode) {
    if (mode.empty() || mode == "FM" || mode == "NFM" || mode == "Auto") {
        return std::nullopt;
    }
    return ChirpFault{"Mode", mode, {TextId::gstrCsvModeNotHeld, {mode}}};
}

} // namespace norvel
