#pragma once

#include "core/channel_table.h"
#include "core/chirp_squelch.h"
#include "core/text_with_values.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace norvel {

// A text a set's rules give in English and, where they have one, in Chinese.
struct SetText {
    std::string english;
    std::string chinese; // empty: the English one serves

    const std::string& in(int language) const;
};

// Channels of a set by their numbers (the Location column), as a rule names them: "all",
// "none", or numbers and ranges such as "1-7, 15-22".
class SetChannelList {
  public:
    static SetChannelList all();
    void add(int first, int last) { ranges_.emplace_back(first, last); }
    bool covers(int number) const;
    bool isAll() const { return all_; }
    bool isNone() const { return !all_ && ranges_.empty(); }
    // "all", "none" or "1-7, 15-22", as the rules file writes it.
    std::string text() const;

  private:
    bool all_ = false;
    std::vector<std::pair<int, int>> ranges_;
};

// A rule's value and the regulation (or other source) it comes from, as the file cites it.
template <typename Value> struct Sourced {
    Value value{};
    SetText source;
};

// The power a set's channels may transmit with, in watts ERP.
struct PowerLimit {
    SetChannelList channels;
    double watts = 0;
};

// Band edges in whole MHz, as the model list gives them.
struct BandEdges {
    int low = 0;
    int high = 0;
};

struct SetRules {
    Sourced<SetText> region;
    Sourced<bool> transmitAllowed{true, {}}; // false: a receive-only set
    Sourced<bool> licenceNeeded;
    Sourced<SetChannelList> narrowOnly;
    Sourced<std::optional<int>> timeLimitSeconds;
    Sourced<std::vector<PowerLimit>> powerLimits;
    // The channels whose power limit a handheld of this family may exceed: it has no setting
    // that lowers its power. Models of `powerKeptByBand` are made for the set and keep it.
    Sourced<SetChannelList> powerExceeded;
    std::optional<BandEdges> powerKeptByBand;

    // The limit of channel `number`; nullopt when the set has none for it.
    std::optional<double> powerLimitOf(int number) const;
};

// One row of a set's CSV file.
struct SetChannel {
    int number = 0; // Location
    std::string name;
    int line = 0; // line of the file, to name it in messages
    double receive = 0;
    double transmit = kNotSet; // kNotSet: the set's channel does not transmit
    ChannelSquelch squelch;
    std::string mode; // CHIRP's Mode as written
};

struct ChannelSet {
    std::string id;   // the file name without ".csv": names the set on the command line
    std::string file; // the CSV file as read, to name it in messages
    bool usersOwn = false;
    SetText name;
    SetRules rules;
    std::vector<SetChannel> channels;
};

// Why a set file cannot be used: the file, the line (0: the file as a whole) and the reason.
struct ChannelSetError {
    std::string file;
    int line = 0;
    TextWithValues reason;
};

// The message of `error` in `language`, naming the file and the line.
std::string channelSetErrorText(const ChannelSetError& error, int language);

// The sets that can be used, and what is wrong with those that cannot.
struct ChannelSetLibrary {
    std::vector<ChannelSet> sets;
    std::vector<ChannelSetError> errors;
};

} // namespace norvel
