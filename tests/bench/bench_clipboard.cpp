// Not a test: prints how long the clipboard and comparison work of one paste or one
// comparison of 16 channels takes, the core's part of the window's 16 ms for a paste.
#include "core/channel_clipboard.h"
#include "core/chirp_csv.h"
#include "core/difference_texts.h"
#include "sample_catalogue.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace norvel;

namespace {

// The median of many runs, in microseconds.
double medianMicroseconds(const std::function<void()>& work) {
    constexpr int kRuns = 2000;
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

Programming sixteenChannels() {
    Programming programming;
    programming.model = 0;
    programming.settings = testing::kSampleDefaults;
    for (int c = 0; c < kChannelCount; ++c)
        programming.channels[c] = {450 + 0.0125 * c,
                                   455 + 0.0125 * c,
                                   double(c),
                                   double(c + 40),
                                   double(c % 2),
                                   0,
                                   -1,
                                   -1};
    return programming;
}

} // namespace

int main() {
    const Catalogue catalogue = testing::sampleCatalogue();
    const Programming mine = sixteenChannels();
    const std::vector<ChannelRow> rows(mine.channels.begin(), mine.channels.end());
    const PasteContext context{catalogue.qtdqt, catalogue.models[0], 0, kEnglish};
    const std::string text = channelsAsText(rows, catalogue.qtdqt, kEnglish);
    const std::string chirp = exportChirpCsv(mine, catalogue).csv;
    const std::string mime = channelsAsMime(rows);
    Programming other = mine;
    for (ChannelRow& row : other.channels)
        row[ReceQT] = 0;

    const auto report = [](const char* what, double micro) {
        std::printf("%-44s %8.1f us\n", what, micro);
    };
    report("copy 16 channels as text and MIME", medianMicroseconds([&] {
               channelsAsText(rows, catalogue.qtdqt, kEnglish);
               channelsAsMime(rows);
           }));
    report("paste 16 rows of the grid's columns",
           medianMicroseconds([&] { pasteFromText(text, context); }));
    report("paste 16 rows of CHIRP's CSV",
           medianMicroseconds([&] { pasteFromText(chirp, context); }));
    report("paste 16 rows of Norvel's own format",
           medianMicroseconds([&] { pasteFromMime(mime, context); }));
    report("compare and describe 16 differences", medianMicroseconds([&] {
               for (const ProgrammingDifference& d : compareProgrammings(mine, other))
                   describeDifference(d, mine, other, catalogue, kEnglish);
           }));
    return 0;
}
