#include "core/data_file.h"

#include <fstream>
#include <system_error>

namespace norvel {

namespace {

constexpr auto kBinaryUpdate = std::ios::in | std::ios::out | std::ios::binary;

// Opens for update without truncating, creating a missing file. `created` is set only when
// the file surely did not exist, so that a failed write never removes someone's file.
bool openForUpdate(std::fstream& file, const std::filesystem::path& path, bool& created) {
    std::error_code unknown;
    created = !std::filesystem::exists(path, unknown) && !unknown;
    if (created) {
        std::ofstream(path, std::ios::binary | std::ios::app); // appending never truncates
    }
    file.open(path, kBinaryUpdate);
    return file.is_open();
}

bool writeImage(std::fstream& file, const RadioImage& image) {
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(image.data()), kImageSize);
    file.flush();
    const bool written = file.good();
    file.close();
    return written && !file.fail();
}

} // namespace

DataFileError readDataFile(const std::filesystem::path& path, RadioImage& image) {
    // A folder opens like an empty file on some systems and not at all on others.
    std::error_code unknown;
    if (std::filesystem::is_directory(path, unknown)) {
        return DataFileError::CannotOpen;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return DataFileError::CannotOpen;
    }
    RadioImage buffer;
    file.read(reinterpret_cast<char*>(buffer.data()), kImageSize);
    if (file.gcount() != kImageSize) {
        return DataFileError::TooShort;
    }
    image = buffer;
    return DataFileError::None;
}

DataFileError writeDataFile(const std::filesystem::path& path, const RadioImage& image) {
    std::fstream file;
    bool created = false;
    DataFileError error = DataFileError::None;
    if (!openForUpdate(file, path, created)) {
        error = DataFileError::CannotOpen;
    } else if (!writeImage(file, image)) {
        error = DataFileError::CannotWrite;
    }
    if (error != DataFileError::None && created) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return error;
}

} // namespace norvel
