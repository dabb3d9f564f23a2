#include "core/data_file.h"
#include "core/image_decoder.h"
#include "sample_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

using namespace norvel;

RadioImage sampleImage(const Catalogue& catalogue) {
    Programming programming;
    programming.model = 1;
    programming.settings = {1, 4, 3, 0, 1, 0};
    programming.channels[0] = {446.00625, 446.09375, 5, 39, 1, 0, -1, -1};
    programming.channels[1] = {446.05625, -1, 45, -1, 0, 1, -1, -1};
    programming.channels[7] = {462.5625, 467.5625, 130, 0, 1, 1, -1, -1};
    return *SetConvert(programming, catalogue).image;
}

// Whole images are taken as they are; short inputs are read as patches (offset high,
// offset low, value) of a valid image, so that mutations reach every part of it.
std::vector<std::uint8_t> fileContent(const std::uint8_t* data, std::size_t size,
                                      const RadioImage& base) {
    if (size >= base.size()) {
        return {data, data + size};
    }
    std::vector<std::uint8_t> content(base.begin(), base.end());
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        content[(data[i] << 8 | data[i + 1]) % content.size()] = data[i + 2];
    }
    return content;
}

// One scratch file per fuzzing process, removed when the process ends.
struct ScratchFile {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("norvel-fuzz-" + std::to_string(getpid()) + ".dat");
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalogue catalogue = testing::sampleCatalogue();
    static const RadioImage base = sampleImage(catalogue);
    static const ScratchFile scratch;
    const auto& path = scratch.path;
    const auto content = fileContent(data, size, base);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(content.data()),
               static_cast<std::streamsize>(content.size()));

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
