#include "core/data_file.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <vector>

namespace norvel {
namespace {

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

TEST_F(DataFileTest, NewFileHoldsExactlyTheImageAndReadsBack) {
    const fs::path path = folder / "Ordner mit Leerzeichen" / u8"频道 ü.dat";
    fs::create_directories(path.parent_path());
    ASSERT_EQ(writeDataFile(path, image), DataFileError::None);
    EXPECT_EQ(contents(path), std::vector<std::uint8_t>(image.begin(), image.end()));

    RadioImage readBack{};
    EXPECT_EQ(readDataFile(path, readBack), DataFileError::None);
    EXPECT_EQ(readBack, image);
}

TEST_F(DataFileTest, WritingOverALongerFileKeepsItsTail) {
    const fs::path path = folder / "long.dat";
    writeBytes(path, 2000, 0xAB);
    ASSERT_EQ(writeDataFile(path, image), DataFileError::None);
    const auto bytes = contents(path);
    ASSERT_EQ(bytes.size(), 2000u);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
    EXPECT_TRUE(
        std::all_of(bytes.begin() + kImageSize, bytes.end(), [](auto b) { return b == 0xAB; }));

    RadioImage readBack{};
    EXPECT_EQ(readDataFile(path, readBack), DataFileError::None);
    EXPECT_EQ(readBack, image);
}

TEST_F(DataFileTest, ReadOnlyFileCanBeRead) {
    const fs::path path = folder / "locked.dat";
    ASSERT_EQ(writeDataFile(path, image), DataFileError::None);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RadioImage readBack{};
    EXPECT_EQ(readDataFile(path, readBack), DataFileError::None);
    EXPECT_EQ(readBack, image);
}

TEST_F(DataFileTest, MissingOrShortFileIsRefusedAndChangesNothing) {
    const RadioImage before = image;
    const fs::path missing = folder / "missing.dat";
    EXPECT_EQ(readDataFile(missing, image), DataFileError::CannotOpen);
    EXPECT_FALSE(fs::exists(missing));

    for (const std::size_t size : {std::size_t{0}, std::size_t{kImageSize - 1}}) {
        const fs::path shortFile = folder / "short.dat";
        writeBytes(shortFile, size, 0x00);
        EXPECT_EQ(readDataFile(shortFile, image), DataFileError::TooShort) << size;
        EXPECT_EQ(fs::file_size(shortFile), size);
    }
    EXPECT_EQ(readDataFile(folder, image), DataFileError::TooShort);
    EXPECT_EQ(image, before);
}

TEST_F(DataFileTest, WriteThatCannotOpenOrWriteReportsIt) {
    EXPECT_EQ(writeDataFile(folder / "no such folder" / "a.dat", image), DataFileError::CannotOpen);
    EXPECT_FALSE(fs::exists(folder / "no such folder"));
    EXPECT_EQ(writeDataFile(folder, image), DataFileError::CannotOpen);
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(writeDataFile("/dev/full", image), DataFileError::CannotWrite);
    }
}

// A file size limit makes the write fail after the file was created.
TEST_F(DataFileTest, FileCreatedForAFailedWriteIsRemoved) {
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const fs::path path = folder / "too big.dat";
    const DataFileError error = writeDataFile(path, image);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error, DataFileError::CannotWrite);
    EXPECT_FALSE(fs::exists(path));
}

} // namespace
} // namespace norvel
