#include "config/program_folder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace norvel;

namespace {

TEST(ProgramFolder, JoinsBackslashPathsWithThePlatformSeparator) {
    const QString expected =
        QDir::toNativeSeparators(QStringLiteral("/opt/norvel/Setting/Config_Ravel.ini"));
    EXPECT_EQ(programPath("/opt/norvel", "\\Setting\\Config_Ravel.ini"), expected);
    EXPECT_EQ(programPath("/opt/norvel/", "\\Setting\\Config_Ravel.ini"), expected);
}

TEST(ProgramFolder, EnvironmentOverridesTheExecutableFolder) {
    qputenv("NORVEL_HOME", "/tmp/norvel-home");
    EXPECT_EQ(programFolder(), "/tmp/norvel-home");
    qunsetenv("NORVEL_HOME");
}

} // namespace
