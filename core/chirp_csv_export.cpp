#include "core/chirp_csv.h"
#include "core/chirp_squelch.h"
#include "core/csv_text.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace norvel {

namespace {

using Row = std::array<std::string, std::size_t(ChirpColumn::Count)>;

std::string& cell(Row& row, ChirpColumn column) {
    return row[std::size_t(column)];
}

// Every column of CHIRP's but Power: the programming holds no transmit power, and CHIRP
// refuses a Power left empty, while it gives a row of a file without the column its default.
std::vector<std::string> writtenFields(const Row& row) {
    std::vector<std::string> fields;
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (ChirpColumn(column) != ChirpColumn::Power) {
            fields.push_back(row[column]);
        }
    }
    return fields;
}

Row headerRow() {
    Row row;
    std::copy(kChirpColumnNames.begin(), kChirpColumnNames.end(), row.begin());
    return row;
}

long long tenHertzUnits(double mhz) {
    return std::llround(mhz * 100000);
}

std::string megahertzText(long long tenHertz) {
    return formatFixed(double(tenHertz) / 100000, 6);
}

void writeFrequencies(Row& row, const ChannelRow& channel) {
    const long long receive = tenHertzUnits(channel[ReceFre]);
    cell(row, ChirpColumn::Frequency) = megahertzText(receive);
    if (channel[TransFre] == kNotSet) {
        cell(row, ChirpColumn::Duplex) = "off";
        cell(row, ChirpColumn::Offset) = megahertzText(0);
        return;
    }
    const long long offset = tenHertzUnits(channel[TransFre]) - receive;
    cell(row, ChirpColumn::Duplex) = offset > 0 ? "+" : offset < 0 ? "-" : "";
    cell(row, ChirpColumn::Offset) = megahertzText(std::llabs(offset));
}

std::string flagWords(const ChannelRow& channel) {
    std::string words;
    if (channel[ForbidTrans] == 1) {
        words = kBusyLockoutWords;
    }
    if (channel[Shift] == 1) {
        words += (words.empty() ? "" : "; ") + std::string(kBeatShiftWords);
    }
    return words;
}

class RowWriter {
  public:
    RowWriter(const Programming& programming, const Catalogue& catalogue,
              std::vector<TextWithValues>& warnings)
        : programming_(programming), catalogue_(catalogue), warnings_(warnings) {}

    Row row(int channel) const {
        const ChannelRow& fields = programming_.channels[channel];
        Row row;
        cell(row, ChirpColumn::Location) = std::to_string(channel + 1);
        writeFrequencies(row, fields);
        writeSquelch(row, channel);
        const bool band446 = catalogue_.models[std::size_t(programming_.model)].has446Band();
        cell(row, ChirpColumn::Mode) = programming_.settings.wideNarrow == 1 ? "NFM" : "FM";
        cell(row, ChirpColumn::TStep) = band446 ? "6.25" : "12.50";
        cell(row, ChirpColumn::Comment) = flagWords(fields);
        return row;
    }

  private:
    void writeSquelch(Row& row, int channel) const {
        const ChannelRow& fields = programming_.channels[channel];
        const bool transmits = fields[TransFre] != kNotSet;
        const ChannelSquelch squelch{transmits ? code(channel, TransQT) : SquelchCode{},
                                     code(channel, ReceQT)};
        const ChirpSquelch columns = chirpSquelchOf(squelch);
        cell(row, ChirpColumn::Tone) = columns.toneMode;
        cell(row, ChirpColumn::rToneFreq) = columns.rToneFreq;
        cell(row, ChirpColumn::cToneFreq) = columns.cToneFreq;
        cell(row, ChirpColumn::DtcsCode) = columns.dtcsCode;
        cell(row, ChirpColumn::DtcsPolarity) = columns.dtcsPolarity;
        cell(row, ChirpColumn::RxDtcsCode) = columns.rxDtcsCode;
        cell(row, ChirpColumn::CrossMode) = columns.crossMode;
    }

    SquelchCode code(int channel, Field field) const {
        const double position = programming_.channels[channel][field];
        if (const auto code = squelchCodeAt(position, catalogue_.qtdqt)) {
            return *code;
        }
        warnings_.push_back(
            {TextId::gstrCsvExportNoCode, {std::to_string(channel + 1), shortestText(position)}});
        return {};
    }

    const Programming& programming_;
    const Catalogue& catalogue_;
    std::vector<TextWithValues>& warnings_;
};

} // namespace

ChirpExport exportChirpCsv(const Programming& programming, const Catalogue& catalogue) {
    ChirpExport result;
    result.csv = csvLine(writtenFields(headerRow()));
    if (programming.model < 0 || programming.model >= int(catalogue.models.size())) {
        result.warnings.push_back({TextId::gstrCsvExportNoModel, {}});
        return result;
    }
    const RowWriter writer(programming, catalogue, result.warnings);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (isChannelInUse(programming.channels[channel])) {
            result.csv += csvLine(writtenFields(writer.row(channel)));
        }
    }
    return result;
}

} // namespace norvel
