#include "core/channel_set_reader.h"

#include "core/chirp_row.h"
#include "core/number_text.h"
#include "core/text_trim.h"

#include <cmath>
#include <set>

namespace norvel {

namespace {

bool isComment(const CsvRecord& record) {
    return trimBlanks(record.fields.front()).starts_with('#');
}

class SetRowsReader {
  public:
    explicit SetRowsReader(const std::string& file) : file_(file) {}

    // The rows, or the first that cannot be read.
    std::optional<std::vector<SetChannel>> read(std::string_view csv) {
        std::vector<CsvRecord> records = readCsv(csv);
        std::erase_if(records, [](const CsvRecord& record) {
            return isBlankRecord(record) || isComment(record);
        });
        const ChirpColumns columns(records.empty() ? std::vector<std::string>{}
                                                   : records.front().fields);
        if (!columns.has(ChirpColumn::Location) || !columns.has(ChirpColumn::Frequency)) {
            return fail(records.empty() ? 0 : records.front().line, {TextId::gstrCsvNoColumns, {}});
        }
        std::vector<SetChannel> channels;
        for (std::size_t at = 1; at < records.size(); ++at) {
            const auto channel = readRow(columns, records[at]);
            if (!channel) {
                return std::nullopt;
            }
            channels.push_back(*channel);
        }
        if (channels.empty()) {
            return fail(0, {TextId::gstrSetNoChannels, {}});
        }
        return channels;
    }

    const std::optional<ChannelSetError>& error() const { return error_; }

  private:
    std::optional<SetChannel> readRow(const ChirpColumns& columns, const CsvRecord& record) {
        const std::string location = columns.text(record, ChirpColumn::Location);
        const auto number = readNumber(location);
        if (!number || *number != std::floor(*number) || *number < 1 || *number > 9999) {
            return fail(record.line, {TextId::gstrSetBadLocation, {location}});
        }
        if (!numbers_.insert(int(*number)).second) {
            return fail(record.line, {TextId::gstrSetLocationTwice, {location}});
        }
        std::optional<ChirpFault> fault;
        const auto frequencies = readRowFrequencies(columns, record, fault);
        const auto squelch = frequencies
                                 ? channelSquelchOf(readSquelchColumns(columns, record), fault)
                                 : std::nullopt;
        if (!squelch) {
            return fail(record.line, fault->reason);
        }
        return SetChannel{int(*number),
                          columns.text(record, ChirpColumn::Name),
                          record.line,
                          frequencies->receive,
                          frequencies->transmit,
                          *squelch,
                          columns.text(record, ChirpColumn::Mode)};
    }

    std::nullopt_t fail(int line, TextWithValues reason) {
        error_ = ChannelSetError{file_, line, std::move(reason)};
        return std::nullopt;
    }

    const std::string& file_;
    std::set<int> numbers_;
    std::optional<ChannelSetError> error_;
};

} // namespace

ChannelSetReading readChannelSet(const ChannelSetTexts& texts, std::string id, bool usersOwn) {
    SetRulesReading rules = readSetRules(texts.rules, texts.rulesFile);
    if (rules.error) {
        return {std::nullopt, rules.error};
    }
    SetRowsReader rows(texts.csvFile);
    auto channels = rows.read(texts.csv);
    if (!channels) {
        return {std::nullopt, rows.error()};
    }
    return {ChannelSet{std::move(id), texts.csvFile, usersOwn, std::move(rules.name),
                       std::move(rules.rules), std::move(*channels)},
            std::nullopt};
}

} // namespace norvel
