#include "core/chirp_csv.h"
#include "sample_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace norvel;

// Any bytes as a CHIRP channel list: a programming that is accepted must encode, and must
// come back the same through its own export.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalogue catalogue = testing::sampleCatalogue();
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    CsvImportOptions options;
    options.base.model = 0;
    options.chooseModel = true;
    const CsvImport imported = importChirpCsv(csv, catalogue, options);
    if (!imported.programming) {
        return 0;
    }
    if (!SetConvert(*imported.programming, catalogue).image) {
        std::abort();
    }
    const ChirpExport exported = exportChirpCsv(*imported.programming, catalogue);
    const CsvImport again =
        importChirpCsv(exported.csv, catalogue, {*imported.programming, false});
    if (!again.programming || again.programming->channels != imported.programming->channels) {
        std::abort();
    }
    return 0;
}
