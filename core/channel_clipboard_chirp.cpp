#include "core/chirp_row.h"
#include "core/number_text.h"
#include "core/paste_check.h"
#include "core/squelch_code.h"

namespace norvel {

namespace {

// A code as the QT/DQT list writes it: "88.5" or "D023N".
std::string listNotation(const SquelchCode& code) {
    if (code.kind == SquelchCode::Kind::Tone) {
        return formatFixed(code.toneHz, 1);
    }
    return "D" + dcsDigits(code.dcsCode) + (code.inverted ? "I" : "N");
}

// Converts rows of CHIRP's columns with the mapping the CSV import uses.
class ChirpRowReader {
  public:
    ChirpRowReader(const ChirpColumns& columns, const PasteCheck& check)
        : columns_(columns), check_(check), codes_(check.context().qtdqt) {}

    PastedRow read(const CsvRecord& record) {
        row_ = PastedRow{record.line, emptyChannelRow(), {}};
        record_ = &record;
        std::optional<ChirpFault> fault;
        const auto frequencies = readRowFrequencies(columns_, record, fault);
        if (!frequencies) {
            refuse(*fault);
        } else if (const auto badMode = modeFault(columns_.text(record, ChirpColumn::Mode))) {
            refuse(*badMode);
        } else {
            readChannel(*frequencies);
        }
        return std::move(row_);
    }

  private:
    void readChannel(const RowFrequencies& frequencies) {
        std::optional<ChirpFault> fault;
        const auto squelch = channelSquelchOf(readSquelchColumns(columns_, *record_), fault);
        if (!squelch) {
            refuse(*fault);
            return;
        }
        ChannelRow& channel = row_.channel;
        channel[ReceFre] = frequencies.receive;
        channel[TransFre] = frequencies.transmit;
        channel[ReceQT] = position(squelch->decode, ReceQT);
        // CHIRP keeps a tone on receive-only rows too; without a transmit frequency it is moot.
        channel[TransQT] =
            frequencies.transmit == kNotSet ? kNotSet : position(squelch->encode, TransQT);
        const std::string comment = columns_.text(*record_, ChirpColumn::Comment);
        channel[ForbidTrans] = comment.find(kBusyLockoutWords) != std::string::npos;
        channel[Shift] = comment.find(kBeatShiftWords) != std::string::npos;
    }

    double position(const SquelchCode& code, Field field) {
        if (const auto found = codes_.positionOf(code)) {
            return *found;
        }
        row_.refuse(field, check_.text(TextId::gstrPasteUnknownTone,
                                       {check_.fieldName(field), listNotation(code)}));
        return 0;
    }

    // The paste names the column and its value; the row code's reason is the import's.
    void refuse(const ChirpFault& fault) {
        row_.refuse(kFieldCount,
                    check_.text(TextId::gstrPasteChirpValue, {fault.column, fault.text}));
    }

    const ChirpColumns& columns_;
    const PasteCheck& check_;
    const SquelchCodeTable codes_;
    const CsvRecord* record_ = nullptr;
    PastedRow row_;
};

} // namespace

std::optional<std::vector<PastedRow>> readChirpRows(std::string_view text,
                                                    const PasteCheck& check) {
    for (const char separator : {'\t', ','}) {
        std::vector<CsvRecord> records = readCsv(text, separator);
        std::erase_if(records, isBlankRecord);
        const ChirpColumns columns(records.empty() ? std::vector<std::string>{}
                                                   : records.front().fields);
        if (!columns.has(ChirpColumn::Location) || !columns.has(ChirpColumn::Frequency)) {
            continue;
        }
        ChirpRowReader reader(columns, check);
        std::vector<PastedRow> rows;
        for (auto record = records.begin() + 1; record != records.end(); ++record) {
            rows.push_back(reader.read(*record));
        }
        return rows;
    }
    return std::nullopt;
}

} // namespace norvel
