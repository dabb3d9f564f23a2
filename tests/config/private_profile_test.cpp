#include "config/private_profile.h"
#include "temp_profile.h"

#include <QDir>
#include <gtest/gtest.h>

using norvel::PrivateProfile;
using norvel::ProfileSnapshot;
using norvel::testing::TempProfile;

namespace {

const QByteArray kSample = "; settings\r\n"
                           "[Model]\r\n"
                           "ModCnt=4\r\n"
                           "  Name = NV-16V  \r\n"
                           "Empty=\r\n"
                           "Long=abcdefghij\r\n"
                           "\r\n"
                           "[Title]\r\n"
                           "Chs=\xb6\xd4\xbd\xb2\xbb\xfa\xb1\xe0\xb3\xcc\r\n"; // 对讲机编程 in GBK

struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    int width;
    QString expected;
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, ReturnsValueOrDefaultCutToWidth) {
    const TempProfile file(kSample);
    const ReadCase& c = GetParam();
    EXPECT_EQ(file.profile().read(c.section, c.key, c.defaultValue, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead,
                         testing::Values(ReadCase{"Model", "ModCnt", "9", 1, "4"},
                                         ReadCase{"model", "MODCNT", "9", 1, "4"},
                                         ReadCase{" Model ", " ModCnt ", "9", 1, "4"},
                                         ReadCase{"Model", "Name", "x", 14, "NV-16V"},
                                         ReadCase{"Model", "Empty", "default", 5, ""},
                                         ReadCase{"Model", "Missing", "default", 5, "defau"},
                                         ReadCase{"Model", "Long", "", 4, "abcd"},
                                         ReadCase{"Nowhere", "ModCnt", "d", 1, "d"},
                                         ReadCase{"Title", "Chs", "", 3, QStringLiteral("对讲机")},
                                         ReadCase{"Title", "Chs", "", 49,
                                                  QStringLiteral("对讲机编程")}));

TEST(ProfileRead, MissingFileGivesDefaults) {
    const PrivateProfile profile(QDir::temp().filePath("norvel-no-such-file.ini"));
    EXPECT_EQ(profile.read("Model", "ModCnt", "4", 1), "4");
    EXPECT_EQ(PrivateProfile(QDir::tempPath()).read("Model", "ModCnt", "4", 1), "4");
}

TEST(ProfileRead, FirstSectionAndFirstKeyOfANameWin) {
    const TempProfile file("[A]\nk=1\nk=2\n[a]\nk=3\nj=4\n");
    EXPECT_EQ(file.profile().read("A", "k", "", 5), "1");
    EXPECT_EQ(file.profile().read("A", "j", "none", 5), "none");
}

TEST(ProfileRead, SeesChangesMadeByOthers) {
    const TempProfile file("[A]\nk=1\n");
    EXPECT_EQ(file.profile().read("A", "k", "", 5), "1");
    file.write("[A]\nk=2\n"); // same size, most likely the same modification time
    EXPECT_EQ(file.profile().read("A", "k", "", 5), "2");
}

// A load reads one snapshot; a write goes to the file in place, and the next snapshot and
// every read after it see the new value.
TEST(ProfileRead, SnapshotKeepsTheFileAsItWasWhileWritesReachLaterReads) {
    const TempProfile file("; kept\r\n[Setting]\r\nLanguage=1\r\nCOM=3\r\n");
    const ProfileSnapshot before = file.profile().snapshot();
    ASSERT_TRUE(file.profile().write("setting", "LANGUAGE", "2"));

    EXPECT_EQ(before.read("Setting", "Language", "", 1), "1");
    EXPECT_EQ(file.profile().snapshot().read("SETTING", "language", "", 1), "2");
    EXPECT_EQ(file.profile().read("Setting", "Language", "", 1), "2");
    EXPECT_EQ(file.bytes(), "; kept\r\n[Setting]\r\nLanguage=2\r\nCOM=3\r\n");
    EXPECT_EQ(ProfileSnapshot().read("Setting", "COM", "12", 1), "1");
}

struct WriteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    QString value;
    QByteArray after;
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyWhatItMust) {
    const WriteCase& c = GetParam();
    const TempProfile file(c.before);
    ASSERT_TRUE(file.profile().write(c.section, c.key, c.value));
    EXPECT_EQ(file.bytes(), c.after);
    EXPECT_EQ(file.profile().read(c.section, c.key, "?", 299), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"InPlaceKeepsOtherLines",
                  "; c\r\n[A]\r\n Key = old ; x\r\nz=1\r\n\r\n[B]\r\nkey=2\r\n", "a", "KEY", "new",
                  "; c\r\n[A]\r\n Key =new\r\nz=1\r\n\r\n[B]\r\nkey=2\r\n"},
        WriteCase{"KeyAddedBeforeBlankLinesLf", "[A]\nx=1\n\n[B]\ny=2\n", "A", "k", "v",
                  "[A]\nx=1\nk=v\n\n[B]\ny=2\n"},
        WriteCase{"KeyAddedToLastSectionWithoutLineBreak", "[A]\r\nx=1", "A", "k", "",
                  "[A]\r\nx=1\r\nk=\r\n"},
        WriteCase{"SectionAddedAtEnd", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n[B]\nk=v\n"},
        WriteCase{"EmptyFileGetsCrLf", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        WriteCase{"ValueInGbk", "[Title]\r\n", "Title", "Chs", QStringLiteral("对讲"),
                  "[Title]\r\nChs=\xb6\xd4\xbd\xb2\r\n"},
        WriteCase{"DuplicateUpdatesFirst", "[A]\nk=1\n[A]\nk=2\n", "A", "k", "9",
                  "[A]\nk=9\n[A]\nk=2\n"},
        WriteCase{"DamagedLinesKept", "\x01\xff\xfe[\n[A\nk=1\n[A]\n\x81=\x81\n", "A", "k", "2",
                  "\x01\xff\xfe[\n[A\nk=1\n[A]\n\x81=\x81\nk=2\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST(ProfileWrite, CreatesMissingFileWithCrLf) {
    const TempProfile file;
    ASSERT_TRUE(file.profile().write("Setting", "Language", "1"));
    ASSERT_TRUE(file.profile().write("Setting", "COM", "2"));
    EXPECT_EQ(file.bytes(), "[Setting]\r\nLanguage=1\r\nCOM=2\r\n");
}

// Several keys in one write land as they would one by one; a refused key is left out while
// the others are still set.
TEST(ProfileWrite, SeveralKeysInOneWrite) {
    const QByteArray before = "; c\r\n[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n";
    const TempProfile oneByOne(before);
    ASSERT_TRUE(oneByOne.profile().write("A", "k", "9"));
    ASSERT_TRUE(oneByOne.profile().write("B", "new", QStringLiteral("对讲")));
    ASSERT_TRUE(oneByOne.profile().write("C", "k", "3"));

    const TempProfile together(before);
    EXPECT_TRUE(together.profile().write(
        {{"A", "k", "9"}, {"B", "new", QStringLiteral("对讲")}, {"C", "k", "3"}}));
    EXPECT_EQ(together.bytes(), oneByOne.bytes());

    const TempProfile withARefusedKey(before);
    EXPECT_FALSE(withARefusedKey.profile().write({{"A", "k", "9"},
                                                  {"B", "j", "one\ntwo"},
                                                  {"B", "new", QStringLiteral("对讲")},
                                                  {"C", "k", "3"}}));
    EXPECT_EQ(withARefusedKey.bytes(), oneByOne.bytes());
}

struct RefusedCase {
    const char* section;
    const char* key;
    QString value;
};

class ProfileWriteRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(ProfileWriteRefused, LeavesFileUntouched) {
    const QByteArray before = "[A]\r\nk=1\r\n";
    const TempProfile file(before);
    const RefusedCase& c = GetParam();
    EXPECT_FALSE(file.profile().write(c.section, c.key, c.value));
    EXPECT_EQ(file.bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteRefused,
                         testing::Values(RefusedCase{"A", "k", "one\ntwo"},
                                         RefusedCase{"A", "k", "one\rtwo"},
                                         RefusedCase{"A\r\n[B", "k", "v"},
                                         RefusedCase{"A", "k\nj", "v"}, RefusedCase{"A]", "k", "v"},
                                         RefusedCase{"A", "k=j", "v"}, RefusedCase{"A", "[k]", "v"},
                                         RefusedCase{"A", " ", "v"}, RefusedCase{"", "k", "v"},
                                         RefusedCase{"A", "k", QStringLiteral("😀")}));

TEST(ProfileWrite, FailsCleanlyWhenTheFileCannotBeWritten) {
    const TempProfile file("[A]\nk=1\n");
    const PrivateProfile insideAFile(QDir(file.path()).filePath("Sub.ini"));
    EXPECT_FALSE(insideAFile.write("A", "k", "2"));
    const PrivateProfile aFolder(file.folder());
    EXPECT_FALSE(aFolder.write("A", "k", "2"));
    EXPECT_EQ(file.bytes(), "[A]\nk=1\n");
}

TEST(ProfileDamage, GarbageNeverBreaksReadsOrWrites) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) {
        garbage.append(static_cast<char>((i * 131 + 7) % 256));
    }
    const QByteArray hugeLine = "[A]\nk=" + QByteArray(10 * 1024 * 1024, '\xb0') + "\n";
    for (const QByteArray& damaged : {garbage, hugeLine, QByteArray("[A\n[\n]\n[]=\n=\n")}) {
        const TempProfile file(damaged);
        EXPECT_EQ(file.profile().read("Missing", "k", "d", 3), "d");
        (void)file.profile().read("A", "k", "d", 5);
        ASSERT_TRUE(file.profile().write("New", "k", "v"));
        EXPECT_TRUE(file.bytes().startsWith(damaged));
        EXPECT_EQ(file.profile().read("New", "k", "", 5), "v");
    }
}

TEST(ProfileDamage, InvalidGbkReadsWithoutThrowingAwayTheRest) {
    const TempProfile file("[A]\r\nk=\x81\xff\x80ok\r\nj=2\r\n");
    EXPECT_EQ(file.profile().read("A", "k", "", 99).right(2), "ok");
    EXPECT_EQ(file.profile().read("A", "j", "", 1), "2");
}

// A value cut off after the first byte of a character reads the same at the end of the
// file, before a line break, and before a lone CR; adding a section must not change it.
TEST(ProfileDamage, CharacterCutOffAtTheEndOfAValueReadsAsReplacement) {
    const QString expected = QStringLiteral("ok\uFFFD");
    for (const QByteArray& bytes : {QByteArray("[A]\nk=ok\xc6"), QByteArray("[A]\nk=ok\xc6\r\n"),
                                    QByteArray("[A]\nk=ok\xc6\r")}) {
        const TempProfile file(bytes);
        EXPECT_EQ(file.profile().read("A", "k", "", 9), expected) << bytes.toHex().data();
        ASSERT_TRUE(file.profile().write("B", "j", "1"));
        EXPECT_EQ(file.profile().read("A", "k", "", 9), expected) << bytes.toHex().data();
    }
}

} // namespace
