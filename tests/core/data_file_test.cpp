#include "data_file_fixture.h"

#include <algorithm>

namespace norvel {
namespace {

using testing::DataFileTest;
namespace fs = std::filesystem;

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
    EXPECT_EQ(readDataFile(folder, image), DataFileError::CannotOpen);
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

} // namespace
} // namespace norvel
