#pragma once

#include "core/model_band.h"
#include "core/radio_image.h"
#include "core/text_with_values.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvel {

// The columns of CHIRP's CSV, in the order CHIRP writes them.
enum class ChirpColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    rToneFreq,
    cToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    URCALL,
    RPT1CALL,
    RPT2CALL,
    DVCODE,
    Count
};
inline constexpr std::array<std::string_view, int(ChirpColumn::Count)> kChirpColumnNames = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// What CHIRP has no column for travels in the comment.
inline constexpr std::string_view kBusyLockoutWords = "Busy lockout";
inline constexpr std::string_view kBeatShiftWords = "Beat shift";

struct ChirpExport {
    std::string csv;
    std::vector<TextWithValues> warnings; // channels whose tones the QT/DQT texts do not say
};

// The channels in use as CHIRP rows in every column but Power, Location = channel number 1
// to 16. The radio-wide bandwidth is every row's Mode; receive-only channels have Duplex
// "off".
ChirpExport exportChirpCsv(const Programming& programming, const Catalogue& catalogue);

struct CsvImportOptions {
    Programming base;         // model and radio-wide settings; its channels are not used
    bool chooseModel = false; // take the first model whose band holds the most rows instead
    Pmr446Plan plan = Pmr446Plan::Channels8; // the PMR446 channels the 446 band holds
};

struct CsvIssue {
    enum class Kind {
        Note,    // nothing of the radio's programming is lost
        Changed, // the row is in, but not exactly as written
        Skipped, // the row is not in
    };
    Kind kind = Kind::Note;
    int line = 0;         // line of the file where the row starts; 0 for the whole file
    std::string location; // the row's Location as written
    TextWithValues reason;
};

struct CsvImport {
    std::optional<Programming> programming; // nullopt: not a channel list at all, see error
    std::optional<TextWithValues> error;    // set exactly when there is no programming
    std::vector<CsvIssue> issues;
    int channels = 0; // channels in use
};

// Reads a channel list in CHIRP's CSV format from memory. Rows take the channels their
// Location names when every Location is a distinct number 1 to 16, otherwise channels 1 to
// 16 in file order. What the radio cannot hold is an issue of its row, never dropped
// without one. Any text is safe to pass.
CsvImport importChirpCsv(std::string_view csv, const Catalogue& catalogue,
                         const CsvImportOptions& options);

} // namespace norvel
