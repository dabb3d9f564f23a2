/*
 * Reads and writes delimited text. CsvReader makes one pass over the characters, switching between
 * quoted and plain handling to build fields and then records. It counts lines, including breaks
 * inside quoted fields, so each record knows the line where it started. joinFields quotes only the
 * fields that need it.
 */
#include "core/csv_text.h"

#include "core/text_trim.h"

#include <algorithm>

namespace norvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
  public:
    CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    std::vector<CsvRecord> read() {
        for (at_ = 0; at_ < text_.size(); ++at_) {
            quoted_ ? takeQuoted(text_[at_]) : takePlain(text_[at_]);
        }
        // A pending record is kept only if it has text or a separator, so text ending in a line
        // break gives no empty last record: "a,b\n" is one record, while "a," is ["a", ""].
        if (!atFieldStart_ || !record_.fields.empty()) {
            endRecord();
        }
        return std::move(records_);
    }

  private:
    void takeQuoted(char c) {
        if (c != '"') {
            // A line end inside quotes stays in the field but is still counted, so the next
            // record's line number stays right.
            line_ += endsLine(c);
            field_ += c;
        } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
            field_ += '"';
            ++at_;
        } else {
            // After the closing quote the field is no longer at its start, so characters before
            // the next separator are appended: "ab"c reads as abc.
            quoted_ = false;
        }
    }

    // A quote opens a quoted field only as the field's first character; elsewhere it is
    // text, as in a comment line: # 5" whip.
    void takePlain(char c) {
        if (c == separator_) {
            endField();
            return;
        }
        switch (c) {
        case '"':
            if (atFieldStart_) {
                quoted_ = true;
                atFieldStart_ = false;
            } else {
                field_ += c;
            }
            break;
        case '\r':
            // For CRLF the CR is dropped here and the LF ends the record, so the CR never reaches
            // the field.
            if (at_ + 1 < text_.size() && text_[at_ + 1] == '\n') {
                break; // the LF ends the line
            }
            [[fallthrough]];
        case '\n':
            endRecord();
            break;
        default:
            field_ += c;
            atFieldStart_ = false;
        }
    }

    // CR ends a line unless LF follows, which ends it instead.
    bool endsLine(char c) const {
        return c == '\n' || (c == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != '\n'));
    }

    void endField() {
        record_.fields.push_back(std::move(field_));
        field_.clear();
        atFieldStart_ = true;
    }

    void endRecord() {
        endField();
        records_.push_back(std::move(record_));
        // The pre-incremented count is the line where the next record starts.
        record_ = CsvRecord{++line_, {}};
        quoted_ = false;
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    bool quoted_ = false;
    bool atFieldStart_ = true;
    std::string field_;
    CsvRecord record_{1, {}};
    std::vector<CsvRecord> records_;
};

bool needsQuotes(std::string_view field, char separator) {
    return field.find_first_of("\"\r\n") != std::string_view::npos ||
           field.find(separator) != std::string_view::npos ||
           trimBlanks(field).size() != field.size();
}

} // namespace

std::vector<CsvRecord> readCsv(std::string_view text, char separator) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return CsvReader(text, separator).read();
}

bool isBlankRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return trimBlanks(field).empty(); });
}

std::string csvLine(const std::vector<std::string>& fields) {
    return joinFields(fields, ',') + "\r\n";
}

std::string joinFields(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += separator;
        }
        if (!needsQuotes(fields[i], separator)) {
            line += fields[i];
            continue;
        }
        line += '"';
        for (const char c : fields[i]) {
            // Each quote inside the field is doubled; takeQuoted reads a doubled quote back as
            // one.
            line += c == '"' ? "\"\"" : std::string(1, c);
        }
        line += '"';
    }
    return line;
}

} // namespace norvel
