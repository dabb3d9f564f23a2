#pragma once

#include "core/channel_clipboard.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvel {

// A row on its way from the clipboard to a channel.
struct PastedRow {
    int line = 0; // as the user sees it
    ChannelRow channel = emptyChannelRow();
    std::multimap<int, std::string> reasons; // by column: why it cannot be taken

    // `column` is the field at fault; kFieldCount for the row as a whole.
    void refuse(int column, std::string reason) { reasons.emplace(column, std::move(reason)); }
};

// The checks typed input passes, for every pasted row whatever format it came in and for
// every row that a command puts into the table.
class PasteCheck {
  public:
    explicit PasteCheck(const PasteContext& context) : context_(context) {}

    const PasteContext& context() const { return context_; }

    // A text of the context's language with its %1, %2, ... filled in.
    std::string text(TextId id, std::initializer_list<std::string_view> values = {}) const;

    // The grid heading of a field, to name it in reasons.
    std::string fieldName(Field field) const;

    // Why `channel` cannot be taken as typed input, empty when it can; a channel that can is
    // left as it is stored (its frequencies on the raster, to 10 Hz).
    std::string refusal(ChannelRow& channel) const;

    // Rows that passed, or a failure for each that did not; a failure for the whole paste
    // when there are no rows or more than the channels left.
    PasteResult finish(std::vector<PastedRow> rows) const;

  private:
    void check(PastedRow& row) const;
    void checkFrequency(PastedRow& row, Field field) const;
    void checkTone(PastedRow& row, Field field) const;
    void checkOnOff(PastedRow& row, Field field) const;
    PasteFailure failure(const PastedRow& row, int channel) const;

    const PasteContext& context_;
};

// The rows of CHIRP's CSV columns, comma- or tab-separated; nullopt when the first line is
// not CHIRP's header.
std::optional<std::vector<PastedRow>> readChirpRows(std::string_view text, const PasteCheck& check);

} // namespace norvel
