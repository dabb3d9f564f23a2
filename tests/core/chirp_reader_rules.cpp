/*
 * Models the checks CHIRP's generic CSV reader applies, so the tests can tell whether an exported
 * file would load. Small parsers copy how Python's int() and float() read text and how frequencies
 * and powers are parsed, and kRules ties each known column to a predicate built from them.
 * loadLikeChirp first requires the text to start with the Location column once a byte-order mark
 * and comment lines are passed, then reads records with readCsv and skips those whose first field
 * starts with '#'. The first record left becomes the header of a RowReader, which checks each
 * later row and adds either a loaded channel or a refusal to the shared ChirpLoad.
 */
#include "chirp_reader_rules.h"

#include "core/csv_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <regex>

namespace norvel::testing {

namespace {

using Values = std::initializer_list<std::string_view>;

// Python's str.strip(): int() and float() ignore white space at either end.
std::string_view stripped(std::string_view text) {
    // The cast to unsigned char is needed because std::isspace is undefined for negative char
    // values.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Python's int() of a text.
std::optional<long long> pythonInt(std::string_view text) {
    text = stripped(text);
    // One sign is allowed, then only digits; text such as "+-5" or "1 2" fails allDigits, and
    // from_chars also fails when the value overflows long long.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    long long value = 0;
    if (!allDigits(text) ||
        std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Python's float() of a text.
std::optional<double> pythonFloat(std::string_view text) {
    text = stripped(text);
    // from_chars takes a leading '-' but not '+', so the plus sign is removed first; the at != end
    // check refuses trailing text such as "5.0W".
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// chirp_common.parse_freq: MHz with at most six decimals, or "N MHz" or "N kHz"; an empty
// text is 0 Hz.
std::optional<long long> frequencyHz(std::string_view text) {
    // For example, "446.00625" gives 446 MHz plus the decimals padded to "006250", which is 6250
    // Hz, so 446006250 Hz; seven decimals are refused.
    text = stripped(text);
    if (text.empty()) {
        return 0;
    }
    const std::string_view firstWord = text.substr(0, text.find(' '));
    // "N MHz" parses its first word again as plain MHz; "N kHz" must be a whole number, multiplied
    // by 1000.
    if (text.ends_with(" MHz")) {
        return frequencyHz(firstWord);
    }
    if (text.ends_with(" kHz")) {
        const auto khz = pythonInt(firstWord);
        return khz ? std::optional(*khz * 1000) : std::nullopt;
    }
    const auto point = text.find('.');
    if (point == std::string_view::npos) {
        const auto mhz = pythonInt(text);
        return mhz ? std::optional(*mhz * 1000000) : std::nullopt;
    }
    const std::string_view mhzText = text.substr(0, point);
    const std::string_view hzText = text.substr(point + 1);
    if (hzText.find('.') != std::string_view::npos || hzText.size() > 6) {
        return std::nullopt;
    }
    // A text such as ".5" has an empty MHz part, which counts as 0, giving 500000 Hz; "446." pads
    // to "000000" and gives a whole 446 MHz.
    const auto mhz = mhzText.empty() ? std::optional(0LL) : pythonInt(mhzText);
    const auto hz = pythonInt(std::string(hzText) + std::string(6 - hzText.size(), '0'));
    if (!mhz || !hz) {
        return std::nullopt;
    }
    return *mhz * 1000000 + *hz;
}

bool oneOf(std::string_view value, Values allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

bool isTone(std::string_view value) {
    const auto hz = pythonFloat(value);
    // Both bounds are exclusive, so 300.0 is refused while 254.1 is taken.
    return hz && *hz > 50 && *hz < 300;
}

// Any three octal digits; an empty code is None, which is no code at all.
bool isDtcsCode(std::string_view value) {
    // The code is read as a decimal number, then its tens and units digits must be below 8 and the
    // whole at most 777, so "089" fails on its tens digit.
    const auto code = pythonInt(value);
    return code && *code >= 0 && *code <= 777 && (*code / 10 % 10) < 8 && *code % 10 < 8;
}

// chirp_common.parse_power: watts, with or without "W".
bool isPower(std::string_view value) {
    // Bare digits such as "50" are taken without the regex; "" fails both paths, and "." matches
    // the pattern but then fails pythonFloat.
    if (allDigits(value)) {
        return true;
    }
    static const std::regex pattern(R"(^\s*([0-9.]+)\s*([Ww]?)\s*$)");
    const std::string text(value);
    std::smatch match;
    return std::regex_match(text, match, pattern) && pythonFloat(match[1].str());
}

// Captureless lambdas convert to the plain function pointer, so the rule table can be a constant
// array.
struct ColumnRule {
    std::string_view column;
    bool (*takes)(std::string_view value);
};

// The columns of CHIRP's reader and what each takes; empty Location is left to the row.
const ColumnRule kRules[] = {
    {"Location", [](std::string_view v) { return v.empty() || pythonInt(v).has_value(); }},
    {"Name", [](std::string_view) { return true; }},
    {"Frequency", [](std::string_view v) { return frequencyHz(v).has_value(); }},
    {"Duplex",
     [](std::string_view v) {
         return oneOf(v, {"", "+", "-", "split", "off"});
     }},
    {"Offset", [](std::string_view v) { return frequencyHz(v).has_value(); }},
    {"Tone",
     [](std::string_view v) {
         return oneOf(v, {"", "Tone", "TSQL", "DTCS", "DTCS-R", "TSQL-R", "Cross"});
     }},
    {"rToneFreq", isTone},
    {"cToneFreq", isTone},
    {"DtcsCode", isDtcsCode},
    {"DtcsPolarity",
     [](std::string_view v) {
         return oneOf(v, {"NN", "NR", "RN", "RR"});
     }},
    {"RxDtcsCode", isDtcsCode},
    {"CrossMode",
     [](std::string_view v) {
         return oneOf(v, {"Tone->Tone", "DTCS->", "->DTCS", "Tone->DTCS", "DTCS->Tone", "->Tone",
                          "DTCS->DTCS", "Tone->"});
     }},
    {"Mode",
     [](std::string_view v) {
         return oneOf(v, {"WFM",  "FM",    "NFM", "AM",   "NAM", "DV",   "USB", "LSB",
                          "CW",   "RTTY",  "DIG", "PKT",  "NCW", "NCWR", "CWR", "P25",
                          "Auto", "RTTYR", "FSK", "FSKR", "DMR", "DN"});
     }},
    {"TStep", [](std::string_view v) { return pythonFloat(v).has_value(); }},
    {"Skip",
     [](std::string_view v) {
         return oneOf(v, {"", "S", "P"});
     }},
    {"Power", isPower},
    {"Comment", [](std::string_view) { return true; }},
};

// Linear search by exact, case-sensitive name; nullptr means the column is not known.
const ColumnRule* ruleOf(std::string_view column) {
    const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                   [column](const ColumnRule& r) { return r.column == column; });
    return rule == std::end(kRules) ? nullptr : rule;
}

// find_csv_header: after a byte-order mark and whole comment lines, the text starts with
// the Location column, quoted or not.
bool startsWithHeader(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    while (text.starts_with('#')) {
        const auto end = text.find('\n');
        // A comment line with no newline after it leaves no header, so the text is refused.
        if (end == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(end + 1);
    }
    // Only a header that has at least one more column after Location is recognised, with the name
    // bare, double-quoted or single-quoted.
    return text.starts_with("Location,") || text.starts_with("\"Location\",") ||
           text.starts_with("'Location',");
}

class RowReader {
  public:
    explicit RowReader(std::vector<std::string> header) : header_(std::move(header)) {}

    // Adds the row to `load`: loaded, passed over, or refused with its reason.
    void read(const CsvRecord& row, ChirpLoad& load) const {
        // Rows shorter than the header are refused, while extra trailing fields are let through.
        if (row.fields.size() < header_.size()) {
            return refuse(row, "column number mismatch", load);
        }
        // Columns are checked in header order and only the first failing one is reported.
        for (std::size_t at = 0; at < header_.size(); ++at) {
            const ColumnRule* rule = ruleOf(header_[at]);
            if (rule && !rule->takes(row.fields[at])) {
                return refuse(row, "[" + header_[at] + "] '" + row.fields[at] + "'", load);
            }
        }
        // A row whose Frequency is empty or zero is passed over without an error; with no
        // Frequency column, valueOf gives "" and every row is passed over.
        if (frequencyHz(valueOf(row, "Frequency")) == 0) {
            return;
        }
        // The Location rule lets an empty value through, so the empty Location is refused here,
        // and only once a frequency has been found.
        if (hasColumn("Location") && valueOf(row, "Location").empty()) {
            return refuse(row, "Invalid Location field", load);
        }
        ++load.channels;
    }

  private:
    bool hasColumn(std::string_view column) const {
        return std::find(header_.begin(), header_.end(), column) != header_.end();
    }

    // Gives an empty string for a column the header lacks; read has already made sure the row
    // holds at least as many fields as the header.
    std::string valueOf(const CsvRecord& row, std::string_view column) const {
        const auto at = std::find(header_.begin(), header_.end(), column) - header_.begin();
        return std::size_t(at) < header_.size() ? row.fields[std::size_t(at)] : std::string();
    }

    // Uses the line number readCsv gives the record, so a quoted field that spans lines shifts the
    // numbers of later rows.
    static void refuse(const CsvRecord& row, const std::string& reason, ChirpLoad& load) {
        load.errors.push_back("line " + std::to_string(row.line) + ": " + reason);
    }

    std::vector<std::string> header_;
};

} // namespace

bool chirpTakes(std::string_view column, std::string_view value) {
    const ColumnRule* rule = ruleOf(column);
    return !rule || rule->takes(value);
}

ChirpLoad loadLikeChirp(std::string_view csv) {
    ChirpLoad load;
    if (!startsWithHeader(csv)) {
        load.errors.push_back("not a CSV file of CHIRP's: no Location column first");
        return load;
    }
    std::optional<RowReader> rows;
    for (const CsvRecord& record : readCsv(csv)) {
        // Comment records are skipped both before the header and between rows.
        if (record.fields.front().starts_with('#')) {
            continue;
        }
        if (!rows) {
            rows.emplace(record.fields);
            continue;
        }
        rows->read(record, load);
    }
    // Appended after any row errors, so it is always the last message.
    if (load.channels == 0) {
        load.errors.push_back("No channels found");
    }
    return load;
}

} // namespace norvel::testing
