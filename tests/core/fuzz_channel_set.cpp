#include "core/channel_set_insert.h"
#include "core/channel_set_reader.h"
#include "core/programming_check.h"
#include "sample_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace norvel;

// Any bytes as a set: the rules text up to the first NUL, the CSV after it. A set that reads
// goes into a programming of each model only as typed input may take it, and checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalogue catalogue = testing::sampleCatalogue();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(bytes.find('\0'), bytes.size());
    const std::string rules(bytes.substr(0, split));
    const std::string csv(bytes.substr(std::min(split + 1, bytes.size())));
    const ChannelSetReading reading = readChannelSet({"f.csv", csv, "f.rules", rules}, "f", true);
    if (reading.set.has_value() == reading.error.has_value()) {
        std::abort();
    }
    if (!reading.set) {
        return 0;
    }
    std::vector<int> all;
    for (std::size_t at = 0; at < reading.set->channels.size(); ++at) {
        all.push_back(int(at));
    }
    for (std::size_t model = 0; model < catalogue.models.size(); ++model) {
        const PasteContext context{catalogue.qtdqt, catalogue.models[model], 0, kEnglish,
                                   false,           Pmr446Plan::Channels16};
        Programming programming;
        programming.model = int(model);
        programming.channels =
            insertChannelSet(emptyChannelTable(), {*reading.set, all, SetPlacement::FromChannel, 0},
                             context)
                .channels;
        if (!SetConvert(programming, catalogue).image) {
            std::abort();
        }
        for (const CheckFinding& finding :
             checkProgramming({programming, catalogue, Pmr446Plan::Channels16, {*reading.set}})) {
            (void)findingSentence(finding, kChinese);
        }
    }
    return 0;
}
