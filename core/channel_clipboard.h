#pragma once

#include "core/catalogue.h"
#include "core/channel_table.h"
#include "core/interface_texts.h"
#include "core/model_band.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvel {

// Norvel's own clipboard format: the channel rows exactly as the table holds them.
inline constexpr std::string_view kChannelsMimeType = "application/x-norvel-channels";

// Tab-separated text of the grid's visible columns (RX and TX frequency, QT/DQT decode and
// encode, busy channel lockout) as the grid shows them in `language`, one line per row and
// no heading, so that a spreadsheet receives exactly the block that was selected.
std::string channelsAsText(const std::vector<ChannelRow>& rows, const QtDqtCatalogue& qtdqt,
                           int language);

// The rows in Norvel's own format; readChannelsMime gives back exactly the same values.
std::string channelsAsMime(const std::vector<ChannelRow>& rows);

// The rows of Norvel's own format without any check; nullopt when the bytes are not that
// format or hold more than 16 rows. Any bytes are safe to pass.
std::optional<std::vector<ChannelRow>> readChannelsMime(std::string_view bytes);

// Where pasted rows go and what they must pass.
struct PasteContext {
    const QtDqtCatalogue& qtdqt;
    const RadioModel& model; // the model in force: its band and raster
    int firstChannel = 0;    // the selected channel, 0..15; rows fill it and those after it
    int language = kEnglish; // of the reasons: kChinese or kEnglish
    // The editor's warning-colour mode keeps out-of-band frequencies (shown red); true
    // accepts them the same way. The raster and 100..999 MHz still apply.
    bool keepOutOfBand = false;
    Pmr446Plan plan = Pmr446Plan::Channels8; // the PMR446 channels the 446 band holds
};

struct PasteFailure {
    int row = 0;        // row of the pasted text as the user sees it, from 1; 0 for the whole
    int channel = -1;   // the channel the row was meant for, 0..15; -1 for the whole paste
    std::string reason; // in the context's language
};

// Either every row, for the channels from the first one on, or why not.
struct PasteResult {
    std::vector<ChannelRow> rows; // empty when anything failed
    std::vector<PasteFailure> failures;

    bool ok() const { return failures.empty(); }
};

// Text from a spreadsheet or an editor, a row per channel from the first one on:
// - the grid's columns, tab-separated, with English or Chinese values and an optional
//   heading row in either language; trailing columns may be left out, a row of empty cells
//   empties its channel, and the shift (no column of its own) is off;
// - CHIRP's CSV columns with their header, comma- or tab-separated; Location is not used.
// Every value passes the checks typed input passes: the model's band, the 12.5 kHz raster
// (a frequency off the raster fails its row rather than being snapped), the QT/DQT list.
// Any text is safe to pass.
PasteResult pasteFromText(std::string_view text, const PasteContext& context);

// Rows of Norvel's own format, through the same checks as text.
PasteResult pasteFromMime(std::string_view bytes, const PasteContext& context);

// The one message that tells the user why nothing was pasted, a line per failing row.
std::string pasteFailureMessage(const std::vector<PasteFailure>& failures, int language);

} // namespace norvel
