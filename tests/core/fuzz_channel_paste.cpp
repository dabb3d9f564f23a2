#include "core/channel_clipboard.h"
#include "sample_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace norvel;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Shift has no column of its own in the text.
std::vector<ChannelRow> withoutShift(std::vector<ChannelRow> rows) {
    for (ChannelRow& row : rows) {
        if (isChannelInUse(row)) {
            row[Shift] = 0;
        }
    }
    return rows;
}

} // namespace

// The first byte picks model, first channel, language and warning-colour mode; the rest is
// pasted as text and as Norvel's own format. Rows that are taken must come back the same
// through both clipboard forms.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalogue catalogue = testing::sampleCatalogue();
    if (size == 0) {
        return 0;
    }
    const std::uint8_t pick = data[0];
    const PasteContext context{catalogue.qtdqt, catalogue.models[pick % catalogue.models.size()],
                               (pick >> 2) % kChannelCount, pick & 0x80 ? kChinese : kEnglish,
                               (pick & 0x40) != 0};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const PasteResult pasted = pasteFromText(text, context);
    require(pasted.ok() != pasted.rows.empty());
    require(pasted.ok() || !pasteFailureMessage(pasted.failures, context.language).empty());
    if (pasted.ok()) {
        require(pasted.rows.size() <= std::size_t(kChannelCount - context.firstChannel));
        require(pasteFromMime(channelsAsMime(pasted.rows), context).rows == pasted.rows);
        const std::string copied = channelsAsText(pasted.rows, catalogue.qtdqt, context.language);
        require(pasteFromText(copied, context).rows == withoutShift(pasted.rows));
    }

    if (const auto rows = readChannelsMime(text)) {
        const std::string again = channelsAsMime(*rows);
        require(readChannelsMime(again) && channelsAsMime(*readChannelsMime(again)) == again);
    }
    pasteFromMime(text, context);
    return 0;
}
