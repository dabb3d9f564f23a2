#include "core/recent_files.h"

#include <gtest/gtest.h>

namespace norvel {
namespace {

TEST(RecentFiles, NewestFirstWithNumberedCaptions) {
    RecentFiles recent;
    for (const char* path : {"/a/A.dat", "/b/B.dat", "/c/C.dat"}) {
        recent.add(path);
    }
    ASSERT_EQ(recent.count(), 3);
    EXPECT_EQ(recent.caption(0), "&1  /c/C.dat");
    EXPECT_EQ(recent.caption(1), "&2  /b/B.dat");
    EXPECT_EQ(recent.caption(2), "&3  /a/A.dat");
}

TEST(RecentFiles, KeepsTenNewestAndDuplicates) {
    RecentFiles recent;
    for (int i = 1; i <= 11; ++i) {
        recent.add("file" + std::to_string(i));
    }
    ASSERT_EQ(recent.count(), 10);
    EXPECT_EQ(recent.path(0), "file11");
    EXPECT_EQ(recent.caption(9), "&10  file2");
    EXPECT_THROW(recent.path(10), std::out_of_range);

    recent.add("same");
    recent.add("same");
    EXPECT_EQ(recent.path(0), "same");
    EXPECT_EQ(recent.path(1), "same");
    EXPECT_EQ(recent.path(2), "file11");
}

} // namespace
} // namespace norvel
