// Version texts: parsing, the hot-update test, the order, and reading the version files of both copies.

#include "files/errors.h"
#include "hot_update/version.h"
#include "hot_update/version_files.h"
#include "hot_update_fixture.h"

namespace {

using HotUpdate::Version;

TEST(VersionParse, NumbersAndTrimmedText) {
  struct Case {
    std::string text;
    int main, sub, fix;
    std::string string;
  };
  for (const Case& c : {Case{"1.2.3", 1, 2, 3, "1.2.3"}, Case{" 1.2.3\n", 1, 2, 3, "1.2.3"},
                        Case{"1..3", 1, 0, 3, "1..3"}, Case{"1.2.3.4", 1, 2, 3, "1.2.3.4"},
                        Case{"-1. +2 .30", -1, 2, 30, "-1. +2 .30"},
                        Case{"..", 0, 0, 0, ".."}, Case{"\t10.20.30\r\n", 10, 20, 30, "10.20.30"}}) {
    SCOPED_TRACE(c.text);
    Version v(c.text);
    EXPECT_EQ(v.Main, c.main);
    EXPECT_EQ(v.Sub, c.sub);
    EXPECT_EQ(v.Fix, c.fix);
    EXPECT_EQ(v.String, c.string);
  }
}

TEST(VersionParse, ErrorsNameTheirKind) {
  for (const char* text : {"1.2", "", "7"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Version{text}, GF::IndexError);
  }
  // Only digits, ".", signs and white space: a version text reaches file names and addresses.
  for (const char* text : {"1.2.x", "a.2.3", "1.2.3x", "1.2.99999999999", "1.2. 3 4", "1.2.3.x", "1.0.9.x/../../y",
                           "1.2.3/..", "1.2.3?a=b"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Version{text}, GF::FormatError);
  }
}

TEST(VersionParse, CanonicalIsTheNumbers) {
  EXPECT_EQ(Version("1..9").Canonical(), "1.0.9");
  EXPECT_EQ(Version(" 01.2.3.4\n").Canonical(), "1.2.3");
  EXPECT_EQ(Version("-1. +2 .30").Canonical(), "-1.2.30");
}

TEST(VersionCompare, NeedUpdateNeverCrossesTheFirstNumber) {
  struct Case {
    const char* local;
    const char* remote;
    bool need;
  };
  // The first numbers must be equal, then Sub decides before Fix: 1.2.9 to 1.3.0 is an update
  // although 0 is below 9.
  for (const Case& c : {Case{"1.2.3", "1.3.0", true}, Case{"1.2.3", "1.2.4", true}, Case{"1.2.3", "1.2.3", false},
                        Case{"1.3.0", "1.2.9", false}, Case{"1.2.3", "2.0.0", false}, Case{"1.2.9", "1.3.0", true},
                        Case{"1.3.5", "1.3.4", false}}) {
    SCOPED_TRACE(std::string(c.local) + " -> " + c.remote);
    EXPECT_EQ(Version::NeedUpdate(std::make_shared<Version>(c.local), std::make_shared<Version>(c.remote)), c.need);
  }
  EXPECT_FALSE(Version::NeedUpdate(std::make_shared<Version>("1.2.3"), nullptr));
}

TEST(VersionCompare, LessComparesNumbersAndLessOrEqualMeansTheSameObject) {
  // Compared as text, "1.10.0" would sort before "1.2.3"; as numbers 10 is above 2.
  EXPECT_TRUE(Version::Less(Version("1.2.3"), Version("1.10.0")));
  EXPECT_FALSE(Version::Less(Version("1.10.0"), Version("1.2.3")));
  EXPECT_TRUE(Version::Less(Version("1.2.3"), Version("1.2.4")));
  EXPECT_TRUE(Version::Less(Version("1.9.9"), Version("2.0.0")));
  EXPECT_FALSE(Version::Less(Version("1.2.3"), Version("1.2.3")));

  Version v("1.2.3");
  EXPECT_TRUE(Version::LessOrEqual(v, v));
  EXPECT_FALSE(Version::LessOrEqual(Version("1.2.3"), Version("1.2.3")));
  EXPECT_TRUE(Version::LessOrEqual(Version("1.2.3"), Version("1.2.4")));
}

class VersionFilesTest : public HotUpdateTest {};

TEST_F(VersionFilesTest, LocalVersionPrefersTheWritableCopy) {
  Put("game/Assets/StreamingAssets/version.txt", "1.0.0\n");
  EXPECT_EQ(Version::GetLocalVersion()->String, "1.0.0");
  EXPECT_EQ(Version::GetInAppVersion()->String, "1.0.0");

  HotUpdate::VersionFiles::WriteWritable("version.txt", "1.0.7");
  EXPECT_EQ(Read("data/version.txt"), "1.0.7");
  EXPECT_EQ(Version::GetLocalVersion()->Fix, 7);
  EXPECT_EQ(Version::GetInAppVersion()->Fix, 0);

  // The editor with the writable copy off reads the package only.
  GlobalConfig::IsGameUpdate = false;
  // The 1.0.7 copy still exists here, so Fix 0 shows that it is skipped, not absent.
  Emulate(scenix::RuntimePlatform::LinuxEditor);
  EXPECT_EQ(Version::GetLocalVersion()->Fix, 0);
}

TEST_F(VersionFilesTest, MissingVersionFilesRaiseArgumentErrors) {
  EXPECT_THROW(Version::GetLocalVersion(), GF::ArgumentError);
  EXPECT_THROW(Version::GetInAppVersion(), GF::ArgumentError);
  HotUpdate::VersionFiles::WriteWritable("version.txt", "2.0.0");
  EXPECT_EQ(Version::GetLocalVersion()->Main, 2);
  // A writable copy does not stand in for the package's own file.
  EXPECT_THROW(Version::GetInAppVersion(), GF::ArgumentError);
  EXPECT_EQ(HotUpdate::VersionFiles::ReadWritable("transfered_version.txt"), std::nullopt);
}

TEST_F(VersionFilesTest, AnUnparsableVersionFileRaisesTheParseError) {
  Put("game/Assets/StreamingAssets/version.txt", "1.x.0");
  EXPECT_THROW(Version::GetInAppVersion(), GF::FormatError);
}

}  // namespace
