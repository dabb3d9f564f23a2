#include "core/data_file.h"
#include "core/image_decoder.h"
#include "sample_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

// Any file content goes through reading, decoding and encoding the decoded programming.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvel;
    static const Catalogue catalogue = testing::sampleCatalogue();
    static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                              ("norvel-fuzz-" + std::to_string(getpid()) + ".dat");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    RadioImage image = InitMatrixCode();
    if (readDataFile(path, image) != DataFileError::None) {
        return 0;
    }
    DecodeInput before;
    before.programming.model = size > 0 ? data[0] % 4 - 1 : -1;
    const DecodeResult decoded =
        SoftDisplay(image, before, catalogue, testing::kSampleDefaults, {});
    const EncodeResult encoded = SetConvert(decoded.programming, catalogue);
    if (encoded.image && decoded.complete()) {
        SoftDisplay(*encoded.image, {decoded.programming, decoded.grid}, catalogue,
                    testing::kSampleDefaults, {});
    }
    return 0;
}
