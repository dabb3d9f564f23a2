#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace norvel {

struct CsvRecord {
    int line = 0; // line of the text where the record starts, from 1
    std::vector<std::string> fields;
};

// The records of comma-separated text as spreadsheets write it: a field that starts with a
// double quote may hold commas, line ends and doubled quotes, and a quote elsewhere is
// text; lines end in LF, CRLF or CR; a UTF-8 byte order mark is skipped. Never fails: a
// quote left open runs to the end of the text. A `separator` of '\t' reads the
// tab-separated text that spreadsheets copy.
std::vector<CsvRecord> readCsv(std::string_view text, char separator = ',');

// Whether every field of the record is empty or blanks.
bool isBlankRecord(const CsvRecord& record);

// One record, each field quoted where it needs it, ending in CRLF.
std::string csvLine(const std::vector<std::string>& fields);

// The fields joined by `separator`, each quoted where it needs it, without a line end.
std::string joinFields(const std::vector<std::string>& fields, char separator);

} // namespace norvel
