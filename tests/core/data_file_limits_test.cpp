// Resource limits exist on POSIX systems only; the other data file tests run everywhere.
#include "data_file_fixture.h"

#include <csignal>
#include <sys/resource.h>

namespace norvel {
namespace {

using testing::DataFileTest;
namespace fs = std::filesystem;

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
