#pragma once

#include "core/radio_image.h"

#include <filesystem>

namespace norvel {

enum class DataFileError { None, CannotOpen, TooShort, CannotWrite };

// Reads the first 1074 bytes of a file opened read-only. A missing file, a folder or a
// file shorter than an image is an error and leaves `image` untouched.
DataFileError readDataFile(const std::filesystem::path& path, RadioImage& image);

// Writes the image over the start of the file, creating it when missing and keeping any
// bytes after the image. A file this call created is removed again when writing fails.
DataFileError writeDataFile(const std::filesystem::path& path, const RadioImage& image);

} // namespace norvel
