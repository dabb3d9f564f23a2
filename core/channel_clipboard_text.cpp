#include "core/channel_clipboard.h"
#include "core/csv_text.h"
#include "core/number_text.h"
#include "core/paste_check.h"
#include "core/programming_texts.h"
#include "core/squelch_code.h"
#include "core/text_case.h"
#include "core/text_trim.h"

#include <algorithm>
#include <array>

namespace norvel {

namespace {

// Whether `value` is the text `id` in either language.
bool isTextOf(std::string_view value, TextId id) {
    return equalsIgnoringCase(value, interfaceText(id, kChinese)) ||
           equalsIgnoringCase(value, interfaceText(id, kEnglish));
}

// Reads one line of the grid's columns into a channel row.
class GridRowReader {
  public:
    explicit GridRowReader(const PasteCheck& check)
        : check_(check), codes_(check.context().qtdqt) {}

    PastedRow read(const CsvRecord& record) {
        row_ = PastedRow{record.line, emptyChannelRow(), {}};
        cells_.fill({});
        const std::size_t used = std::min(record.fields.size(), cells_.size());
        for (std::size_t at = 0; at < used; ++at) {
            cells_[at] = trimBlanks(record.fields[at]);
        }
        const bool extraColumns = std::any_of(
            record.fields.begin() + static_cast<std::ptrdiff_t>(used), record.fields.end(),
            [](const std::string& field) { return !trimBlanks(field).empty(); });
        if (extraColumns) {
            row_.refuse(kFieldCount, check_.text(TextId::gstrPasteTooManyColumns));
        }
        if (!isBlankRecord(record)) {
            readChannel();
        }
        return std::move(row_);
    }

  private:
    void readChannel() {
        if (cell(ReceFre).empty()) {
            row_.refuse(ReceFre, check_.text(TextId::gstrPasteNoReceive));
            return;
        }
        readFrequency(ReceFre);
        if (!cell(TransFre).empty()) {
            readFrequency(TransFre);
        }
        const bool transmits = row_.channel[TransFre] != kNotSet;
        readTone(ReceQT, 0);
        readTone(TransQT, transmits ? 0 : kNotSet);
        readOnOff(ForbidTrans);
        row_.channel[Shift] = 0; // not a visible column; the editor clears it on every entry
    }

    void readFrequency(Field field) {
        if (const auto mhz = parseFrequencyText(cell(field))) {
            row_.channel[field] = *mhz;
        } else {
            row_.refuse(field, check_.text(TextId::gstrPasteBadFrequency,
                                           {check_.fieldName(field), cell(field)}));
        }
    }

    // Empty or None, a display text of the list, or a tone in hertz as a spreadsheet may
    // have rewritten it ("67" for "67.0").
    void readTone(Field field, double none) {
        const std::string_view text = cell(field);
        if (text.empty() || isTextOf(text, TextId::gstrNone)) {
            row_.channel[field] = none;
            return;
        }
        if (const auto position = positionOf(text)) {
            row_.channel[field] = *position;
            return;
        }
        row_.refuse(field,
                    check_.text(TextId::gstrPasteUnknownTone, {check_.fieldName(field), text}));
    }

    std::optional<int> positionOf(std::string_view text) const {
        const auto& shows = check_.context().qtdqt.shows;
        const auto shown = std::find_if(shows.begin() + 1, shows.end(), [&](const std::string& s) {
            return equalsIgnoringCase(s, text);
        });
        if (shown != shows.end()) {
            return static_cast<int>(shown - shows.begin());
        }
        const auto hz = readNumber(text);
        if (!hz) {
            return std::nullopt;
        }
        const auto position = codes_.positionOf({SquelchCode::Kind::Tone, *hz, 0, false});
        return position && *position > 0 ? position : std::nullopt;
    }

    void readOnOff(Field field) {
        const std::string_view text = cell(field);
        if (text.empty() || isTextOf(text, TextId::gstrNo)) {
            row_.channel[field] = 0;
        } else if (isTextOf(text, TextId::gstrYes)) {
            row_.channel[field] = 1;
        } else {
            row_.refuse(field,
                        check_.text(TextId::gstrPasteBadYesNo, {check_.fieldName(field), text}));
        }
    }

    std::string_view cell(Field field) const {
        const auto at = std::find(kGridFields.begin(), kGridFields.end(), field);
        return cells_[static_cast<std::size_t>(at - kGridFields.begin())];
    }

    const PasteCheck& check_;
    const SquelchCodeTable codes_;
    std::array<std::string_view, kGridFields.size()> cells_;
    PastedRow row_;
};

bool isEmptyLine(const CsvRecord& record) {
    return record.fields.size() == 1 && trimBlanks(record.fields.front()).empty();
}

bool isHeading(const CsvRecord& record) {
    return !record.fields.empty() &&
           isTextOf(trimBlanks(record.fields.front()), TextId::gstrLblReceFreDis);
}

std::vector<PastedRow> readGridRows(std::string_view text, const PasteCheck& check) {
    std::vector<CsvRecord> records = readCsv(text, '\t');
    // Empty lines at the end are line ends, not rows; a row of empty cells is a channel.
    while (!records.empty() && isEmptyLine(records.back())) {
        records.pop_back();
    }
    if (!records.empty() && isHeading(records.front())) {
        records.erase(records.begin());
    }
    GridRowReader reader(check);
    std::vector<PastedRow> rows;
    for (const CsvRecord& record : records) {
        rows.push_back(reader.read(record));
    }
    return rows;
}

} // namespace

std::string channelsAsText(const std::vector<ChannelRow>& rows, const QtDqtCatalogue& qtdqt,
                           int language) {
    std::string text;
    for (const ChannelRow& row : rows) {
        std::vector<std::string> cells;
        for (const Field field : kGridFields) {
            cells.push_back(channelFieldText(row, field, qtdqt, language));
        }
        text += joinFields(cells, '\t') + "\n";
    }
    return text;
}

PasteResult pasteFromText(std::string_view text, const PasteContext& context) {
    const PasteCheck check(context);
    auto rows = readChirpRows(text, check);
    return check.finish(rows ? std::move(*rows) : readGridRows(text, check));
}

} // namespace norvel
