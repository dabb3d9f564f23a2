#pragma once

#include "core/data_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace norvel::testing {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("norvel core " +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (std::size_t i = 0; i < image.size(); ++i) {
            image[i] = static_cast<std::uint8_t>(i * 7);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder / "locked.dat", fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    static std::vector<std::uint8_t> contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static void writeBytes(const fs::path& path, std::size_t count, std::uint8_t value) {
        std::ofstream(path, std::ios::binary) << std::string(count, static_cast<char>(value));
    }

    fs::path folder;
    RadioImage image;
};

} // namespace norvel::testing
