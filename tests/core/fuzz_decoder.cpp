#include "core/image_decoder.h"
#include "sample_catalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

// A whole data file gives its first image's worth of bytes, as a file read does; short
// inputs are read as patches (offset high, offset low, value) of a valid image, so that
// mutations reach every part of it. The file handling itself has its own target.
RadioImage imageOf(const std::uint8_t* data, std::size_t size, const RadioImage& base) {
    RadioImage image = base;
    if (size >= image.size()) {
        std::copy_n(data, image.size(), image.begin());
        return image;
    }
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        image[(data[i] << 8 | data[i + 1]) % image.size()] = data[i + 2];
    }
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalogue catalogue = testing::sampleCatalogue();
    static const RadioImage base = sampleImage(catalogue);
    const RadioImage image = imageOf(data, size, base);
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
