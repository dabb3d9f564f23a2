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

// A change smaller than this is the rounding of the text, not a change of frequency.
constexpr double kSameFrequencyMHz = 0.0000005;

bool holdsRow(const RadioModel& model, const RowFrequencies& frequencies) {
    return isInModelBand(model, frequencies.receive) &&
           (frequencies.transmit == kNotSet || isInModelBand(model, frequencies.transmit));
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
    ChirpImporter(const ChirpColumns& columns, const Catalogue& catalogue, CsvImport& result)
        : columns_(columns), catalogue_(catalogue), codes_(catalogue.qtdqt), result_(result) {}

    int chooseModel(const std::vector<CsvRecord>& rows) const {
        std::vector<int> held(catalogue_.models.size(), 0);
        for (const CsvRecord& row : rows) {
            std::string ignored;
            if (const auto frequencies = readRowFrequencies(columns_, row, ignored)) {
                for (std::size_t m = 0; m < held.size(); ++m) {
                    held[m] += holdsRow(catalogue_.models[m], *frequencies);
                }
            }
        }
        const auto best = std::max_element(held.begin(), held.end());
        const int model = int(best - held.begin());
        note("model " + catalogue_.models[std::size_t(model)].name + " (" +
             bandText(catalogue_.models[std::size_t(model)]) + ") chosen: its band holds " +
             std::to_string(*best) + " of " + std::to_string(rows.size()) + " rows");
        return model;
    }

    void import(const std::vector<CsvRecord>& rows, Programming& programming) {
        model_ = &catalogue_.models[std::size_t(programming.model)];
        const bool byLocation = locationsAreChannels(rows, columns_);
        if (!byLocation && !rows.empty()) {
            note("Location values are not the channel numbers 1 to 16, so rows take "
                 "channels 1 to 16 in file order");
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
                report(IssueKind::Skipped, "no channel left: the radio has 16");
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
        std::string reason;
        const auto frequencies = readRowFrequencies(columns_, *row_, reason);
        if (!frequencies) {
            return skip(reason);
        }
        const auto receive = onRaster(frequencies->receive, "receive");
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
    std::optional<double> onRaster(double mhz, const std::string& role) {
        if (!isInModelBand(*model_, mhz)) {
            return skip(role + " frequency " + shortestText(mhz) + " MHz is outside the band " +
                        bandText(*model_) + " of " + model_->name);
        }
        const auto snapped = snapForModel(*model_, mhz);
        if (!snapped) {
            return skip(role + " frequency " + shortestText(mhz) + " MHz is too large");
        }
        if (std::fabs(*snapped - mhz) > kSameFrequencyMHz) {
            report(IssueKind::Changed, role + " frequency " + shortestText(mhz) +
                                           " MHz is off the channel raster: snapped to " +
                                           formatFrequency(*snapped));
        }
        return readNumber(formatFrequency(*snapped));
    }

    // A simplex channel's transmit frequency has been checked as its receive frequency.
    std::optional<double> transmitOnRaster(const RowFrequencies& frequencies, double receive) {
        if (frequencies.transmit == kNotSet) {
            return kNotSet;
        }
        if (frequencies.transmit == frequencies.receive) {
            return receive;
        }
        return onRaster(frequencies.transmit, "transmit");
    }

    // Encode and decode positions in the QT/DQT list.
    std::optional<std::pair<int, int>> squelchPositions(bool transmits) {
        const ChirpSquelch columns = readSquelchColumns(columns_, *row_);
        std::string reason;
        auto squelch = channelSquelchOf(columns, reason);
        if (!squelch) {
            return skip(reason);
        }
        if (!transmits && squelch->encode.kind != SquelchCode::Kind::None) {
            report(IssueKind::Note, "encode " + describeSquelchCode(squelch->encode) +
                                        " not kept: the channel does not transmit");
            squelch->encode = {};
        }
        const auto encode = codes_.positionOf(squelch->encode);
        const auto decode = codes_.positionOf(squelch->decode);
        if (!encode || !decode) {
            const SquelchCode& missing = encode ? squelch->decode : squelch->encode;
            return skip(std::string(encode ? "decode " : "encode ") + describeSquelchCode(missing) +
                        " is not in the QT/DQT list");
        }
        return std::pair(*encode, *decode);
    }

    bool modeIsHeld() {
        const std::string mode = columns_.text(*row_, ChirpColumn::Mode);
        if (isModeHeld(mode)) {
            return true;
        }
        skip("mode " + mode + " cannot be held: the radio has FM (wide) and NFM (narrow) only");
        return false;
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
        report(IssueKind::Changed, "Mode " + mode + " differs from " + bandwidth_ +
                                       " of the first channel: the radio has one bandwidth for "
                                       "all channels");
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
            note(named + " not kept: the radio has no place for them");
        }
    }

    std::nullopt_t skip(const std::string& reason) {
        report(IssueKind::Skipped, reason);
        return std::nullopt;
    }

    void report(IssueKind kind, const std::string& reason) const {
        result_.issues.push_back({kind, row_->line, location_, reason});
    }

    // About the whole file.
    void note(const std::string& reason) const {
        result_.issues.push_back({IssueKind::Note, 0, {}, reason});
    }

    const ChirpColumns& columns_;
    const Catalogue& catalogue_;
    const SquelchCodeTable codes_;
    CsvImport& result_;
    const RadioModel* model_ = nullptr;
    const CsvRecord* row_ = nullptr;
    std::string location_;
    std::string bandwidth_; // Mode of the first channel that has one
};

bool isBlank(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return trimBlanks(field).empty(); });
}

// CHIRP keeps the lines it cannot read as comments, before the header and between rows.
bool isComment(const CsvRecord& record) {
    return trimBlanks(record.fields.front()).starts_with('#');
}

} // namespace

CsvImport importChirpCsv(std::string_view csv, const Catalogue& catalogue,
                         const CsvImportOptions& options) {
    CsvImport result;
    std::vector<CsvRecord> rows = readCsv(csv);
    std::erase_if(rows, [](const CsvRecord& row) { return isBlank(row) || isComment(row); });
    const ChirpColumns columns(rows.empty() ? std::vector<std::string>{} : rows.front().fields);
    if (!columns.has(ChirpColumn::Location) || !columns.has(ChirpColumn::Frequency)) {
        result.error = "no Location and Frequency columns in the first line that is not a "
                       "comment: not a channel list in CHIRP's CSV format";
        return result;
    }
    rows.erase(rows.begin());
    ChirpImporter importer(columns, catalogue, result);
    Programming programming = options.base;
    InitChannelParameter(programming.channels);
    if (options.chooseModel && !catalogue.models.empty()) {
        programming.model = importer.chooseModel(rows);
    }
    if (programming.model < 0 || programming.model >= int(catalogue.models.size())) {
        result.error = "no model selected";
        return result;
    }
    importer.import(rows, programming);
    result.programming = programming;
    return result;
}

} // namespace norvel
