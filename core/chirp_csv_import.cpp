#include "core/chirp_csv.h"
#include "core/chirp_row.h"
#include "core/chirp_squelch.h"
#include "core/model_band.h"
#include "core/number_text.h"
#include "core/text_trim.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace norvel {

namespace {

using IssueKind = CsvIssue::Kind;

// What is said of a frequency, by its role in the channel.
struct FrequencyTexts {
    TextId outOfBand;
    TextId tooLarge;
    TextId offRaster;
};
constexpr FrequencyTexts kReceiveTexts{TextId::gstrCsvReceiveOutOfBand,
                                       TextId::gstrCsvReceiveTooLarge,
                                       TextId::gstrCsvReceiveOffRaster};
constexpr FrequencyTexts kTransmitTexts{TextId::gstrCsvTransmitOutOfBand,
                                        TextId::gstrCsvTransmitTooLarge,
                                        TextId::gstrCsvTransmitOffRaster};

// What is said of a squelch code, by its kind: %1 is the tone in hertz or the code's digits.
struct CodeTexts {
    TextId tone;
    TextId dcsNormal;
    TextId dcsInverted;
};
constexpr CodeTexts kEncodeNotKept{TextId::gstrCsvEncodeToneNotKept,
                                   TextId::gstrCsvEncodeDcsNormalNotKept,
                                   TextId::gstrCsvEncodeDcsInvertedNotKept};
constexpr CodeTexts kEncodeNotInList{TextId::gstrCsvEncodeToneNotInList,
                                     TextId::gstrCsvEncodeDcsNormalNotInList,
                                     TextId::gstrCsvEncodeDcsInvertedNotInList};
constexpr CodeTexts kDecodeNotInList{TextId::gstrCsvDecodeToneNotInList,
                                     TextId::gstrCsvDecodeDcsNormalNotInList,
                                     TextId::gstrCsvDecodeDcsInvertedNotInList};

TextWithValues codeText(const CodeTexts& texts, const SquelchCode& code) {
    if (code.kind == SquelchCode::Kind::Tone) {
        return {texts.tone, {formatFixed(code.toneHz, 1)}};
    }
    return {code.inverted ? texts.dcsInverted : texts.dcsNormal, {dcsDigits(code.dcsCode)}};
}

bool holdsRow(const RadioModel& model, const RowFrequencies& frequencies, Pmr446Plan plan) {
    return isInModelBand(model, frequencies.receive, plan) &&
           (frequencies.transmit == kNotSet || isInModelBand(model, frequencies.transmit, plan));
}

// Location numbers are channel numbers only when every row has its own, from 1 to 16.
bool locationsAreChannels(const std::vector<CsvRecord>& rows, const ChirpColumns& columns) {
    std::set<int> seen;
    for (const CsvRecord& row : rows) {
        const auto location = readNumber(columns.text(row, ChirpColumn::Location));
        const bool channel = location && *location == std::floor(*location) && *location >= 1 &&
                             *location <= kChannelCount;
        if (!channel || !seen.insert(int(*location)).second) {
            return false;
        }
    }
    return true;
}

// The comment without the flag words this program writes, to tell whether anything else
// is in it.
std::string commentBesidesFlags(std::string comment) {
    for (const std::string_view words : {kBusyLockoutWords, kBeatShiftWords}) {
        if (const auto at = comment.find(words); at != std::string::npos) {
            comment.erase(at, words.size());
        }
    }
    std::erase(comment, ';');
    return std::string(trimBlanks(comment));
}

class ChirpImporter {
  public:
    ChirpImporter(const ChirpColumns& columns, const Catalogue& catalogue, Pmr446Plan plan,
                  CsvImport& result)
        : columns_(columns), catalogue_(catalogue), plan_(plan), codes_(catalogue.qtdqt),
          result_(result) {}

    int chooseModel(const std::vector<CsvRecord>& rows) const {
        std::vector<int> held(catalogue_.models.size(), 0);
        for (const CsvRecord& row : rows) {
            std::optional<ChirpFault> ignored;
            if (const auto frequencies = readRowFrequencies(columns_, row, ignored)) {
                for (std::size_t m = 0; m < held.size(); ++m) {
                    held[m] += holdsRow(catalogue_.models[m], *frequencies, plan_);
                }
            }
        }
        const auto best = std::max_element(held.begin(), held.end());
        const int model = int(best - held.begin());
        const RadioModel& chosen = catalogue_.models[std::size_t(model)];
        note({TextId::gstrCsvModelChosen,
              {chosen.name, bandText(chosen, plan_), std::to_string(*best),
               std::to_string(rows.size())}});
        return model;
    }

    void import(const std::vector<CsvRecord>& rows, Programming& programming) {
        model_ = &catalogue_.models[std::size_t(programming.model)];
        const bool byLocation = locationsAreChannels(rows, columns_);
        if (!byLocation && !rows.empty()) {
            note({TextId::gstrCsvRowsInFileOrder, {}});
        }
        int nextChannel = 0;
        for (const CsvRecord& row : rows) {
            row_ = &row;
            location_ = columns_.text(row, ChirpColumn::Location);
            const auto channel = convertRow();
            if (!channel) {
                continue;
            }
            const int at = byLocation ? int(readNumber(location_).value_or(0)) - 1 : nextChannel++;
            if (at >= kChannelCount) {
                report(IssueKind::Skipped, {TextId::gstrCsvNoChannelLeft, {}});
                continue;
            }
            programming.channels[at] = *channel;
            ++result_.channels;
            checkOneBandwidth();
        }
        if (const auto wideNarrow = bandwidthPosition()) {
            programming.settings.wideNarrow = *wideNarrow;
        }
        noteColumnsNotKept(rows);
    }

  private:
    std::optional<ChannelRow> convertRow() {
        std::optional<ChirpFault> fault;
        const auto frequencies = readRowFrequencies(columns_, *row_, fault);
        if (!frequencies) {
            return skip(fault->reason);
        }
        const auto receive = onRaster(frequencies->receive, kReceiveTexts);
        if (!receive) {
            return std::nullopt;
        }
        const auto transmit = transmitOnRaster(*frequencies, *receive);
        if (!transmit) {
            return std::nullopt;
        }
        const auto squelch = squelchPositions(*transmit != kNotSet);
        if (!squelch || !modeIsHeld()) {
            return std::nullopt;
        }
        const std::string comment = columns_.text(*row_, ChirpColumn::Comment);
        ChannelRow channel;
        channel.fill(kNotSet);
        channel[ReceFre] = *receive;
        channel[TransFre] = *transmit;
        channel[ReceQT] = squelch->second;
        channel[TransQT] = *transmit == kNotSet ? kNotSet : squelch->first;
        channel[ForbidTrans] = comment.find(kBusyLockoutWords) != std::string::npos;
        channel[Shift] = comment.find(kBeatShiftWords) != std::string::npos;
        return channel;
    }

    // The frequency as the editor would take it: inside the band, snapped to the raster.
    std::optional<double> onRaster(double mhz, const FrequencyTexts& texts) {
        if (!isInModelBand(*model_, mhz, plan_)) {
            return skip(
                {texts.outOfBand, {shortestText(mhz), bandText(*model_, plan_), model_->name}});
        }
        const auto fit = fitToRaster(*model_, mhz);
        if (!fit) {
            return skip({texts.tooLarge, {shortestText(mhz)}});
        }
        if (!fit->onRaster) {
            report(IssueKind::Changed,
                   {texts.offRaster, {shortestText(mhz), formatFrequency(fit->stored)}});
        }
        return fit->stored;
    }

    // A simplex channel's transmit frequency has been checked as its receive frequency.
    std::optional<double> transmitOnRaster(const RowFrequencies& frequencies, double receive) {
        if (frequencies.transmit == kNotSet) {
            return kNotSet;
        }
        if (frequencies.transmit == frequencies.receive) {
            return receive;
        }
        return onRaster(frequencies.transmit, kTransmitTexts);
    }

    // Encode and decode positions in the QT/DQT list.
    std::optional<std::pair<int, int>> squelchPositions(bool transmits) {
        std::optional<ChirpFault> fault;
        auto squelch = channelSquelchOf(readSquelchColumns(columns_, *row_), fault);
        if (!squelch) {
            return skip(fault->reason);
        }
        if (!transmits && squelch->encode.kind != SquelchCode::Kind::None) {
            report(IssueKind::Note, codeText(kEncodeNotKept, squelch->encode));
            squelch->encode = {};
        }
        const auto encode = codes_.positionOf(squelch->encode);
        const auto decode = codes_.positionOf(squelch->decode);
        if (!encode) {
            return skip(codeText(kEncodeNotInList, squelch->encode));
        }
        if (!decode) {
            return skip(codeText(kDecodeNotInList, squelch->decode));
        }
        return std::pair(*encode, *decode);
    }

    bool modeIsHeld() {
        if (const auto fault = modeFault(columns_.text(*row_, ChirpColumn::Mode))) {
            skip(fault->reason);
            return false;
        }
        return true;
    }

    // The radio has one bandwidth for all its channels: the first row's Mode.
    void checkOneBandwidth() {
        const std::string mode = columns_.text(*row_, ChirpColumn::Mode);
        if (mode.empty() || mode == "Auto" || mode == bandwidth_) {
            return;
        }
        if (bandwidth_.empty()) {
            bandwidth_ = mode;
            return;
        }
        report(IssueKind::Changed, {TextId::gstrCsvModeDiffers, {mode, bandwidth_}});
    }

    std::optional<int> bandwidthPosition() const {
        if (bandwidth_.empty()) {
            return std::nullopt;
        }
        return bandwidth_ == "NFM" ? 1 : 0;
    }

    void noteColumnsNotKept(const std::vector<CsvRecord>& rows) const {
        std::string named;
        for (const ChirpColumn column :
             {ChirpColumn::Name, ChirpColumn::Skip, ChirpColumn::Power, ChirpColumn::Comment}) {
            const bool used = std::any_of(rows.begin(), rows.end(), [&](const CsvRecord& row) {
                const std::string text = columns_.text(row, column);
                return !(column == ChirpColumn::Comment ? commentBesidesFlags(text) : text).empty();
            });
            if (used) {
                named += (named.empty() ? "" : ", ") +
                         std::string(kChirpColumnNames[std::size_t(column)]);
            }
        }
        if (!named.empty()) {
            note({TextId::gstrCsvColumnsNotKept, {named}});
        }
    }

    std::nullopt_t skip(TextWithValues reason) {
        report(IssueKind::Skipped, std::move(reason));
        return std::nullopt;
    }

    void report(IssueKind kind, TextWithValues reason) const {
        result_.issues.push_back({kind, row_->line, location_, std::move(reason)});
    }

    // About the whole file.
    void note(TextWithValues reason) const {
        result_.issues.push_back({IssueKind::Note, 0, {}, std::move(reason)});
    }

    const ChirpColumns& columns_;
    const Catalogue& catalogue_;
    const Pmr446Plan plan_;
    const SquelchCodeTable codes_;
    CsvImport& result_;
    const RadioModel* model_ = nullptr;
    const CsvRecord* row_ = nullptr;
    std::string location_;
    std::string bandwidth_; // Mode of the first channel that has one
};

// CHIRP keeps the lines it cannot read as comments, before the header and between rows.
bool isComment(const CsvRecord& record) {
    return trimBlanks(record.fields.front()).starts_with('#');
}

} // namespace

CsvImport importChirpCsv(std::string_view csv, const Catalogue& catalogue,
                         const CsvImportOptions& options) {
    CsvImport result;
    std::vector<CsvRecord> rows = readCsv(csv);
    std::erase_if(rows, [](const CsvRecord& row) { return isBlankRecord(row) || isComment(row); });
    const ChirpColumns columns(rows.empty() ? std::vector<std::string>{} : rows.front().fields);
    if (!columns.has(ChirpColumn::Location) || !columns.has(ChirpColumn::Frequency)) {
        result.error = TextWithValues{TextId::gstrCsvNoColumns, {}};
        return result;
    }
    rows.erase(rows.begin());
    ChirpImporter importer(columns, catalogue, options.plan, result);
    Programming programming = options.base;
    InitChannelParameter(programming.channels);
    if (options.chooseModel && !catalogue.models.empty()) {
        programming.model = importer.chooseModel(rows);
    }
    if (programming.model < 0 || programming.model >= int(catalogue.models.size())) {
        result.error = TextWithValues{TextId::gstrCsvNoModel, {}};
        return result;
    }
    importer.import(rows, programming);
    result.programming = programming;
    return result;
}

} // namespace norvel
