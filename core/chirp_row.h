#pragma once

#include "core/chirp_csv.h"
#include "core/chirp_fault.h"
#include "core/chirp_squelch.h"
#include "core/csv_text.h"

#include <array>
#include <optional>
#include <string>

namespace norvel {

// Where each of CHIRP's columns is in a file, found by its name in the first line whatever
// the order or case; CHIRP's own older files lack some.
class ChirpColumns {
  public:
    explicit ChirpColumns(const std::vector<std::string>& header);

    bool has(ChirpColumn column) const { return index_[std::size_t(column)] >= 0; }

    // The row's trimmed text; `absent` when the file has no such column or the row ends early.
    std::string text(const CsvRecord& record, ChirpColumn column,
                     std::string_view absent = {}) const;

  private:
    std::array<int, std::size_t(ChirpColumn::Count)> index_;
};

struct RowFrequencies {
    double receive = 0;
    double transmit = kNotSet; // receive-only
};

// Receive and transmit frequency in MHz as the row writes them (Frequency, Duplex, Offset),
// before any band check; nullopt with `fault` set when they are not numbers or Duplex is not
// one of CHIRP's.
std::optional<RowFrequencies> readRowFrequencies(const ChirpColumns& columns,
                                                 const CsvRecord& record,
                                                 std::optional<ChirpFault>& fault);

// The squelch columns of a row, with CHIRP's values for columns the file lacks; older
// files have one DtcsCode for both sides.
ChirpSquelch readSquelchColumns(const ChirpColumns& columns, const CsvRecord& record);

// Why the radio cannot take a row's Mode; nullopt for FM (wide), NFM (narrow), Auto or none.
std::optional<ChirpFault> modeFault(const std::string& mode);

} // namespace norvel
