// gfhost publish: the update-server layout a client downloads from, the latest pointer, incremental
// runs and the refusals.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/publish_options.h"
#include "common/scratch_dir.h"
#include "files/file_utils.h"

namespace {

namespace fs = std::filesystem;
using GF::Utils::FileUtils;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Publishes a small package from a scratch folder into a "server" folder beside it and checks the
// outcome by reading that folder back. Put shapes the package, PublishGame or PublishAs runs the
// publish in this process, and the remaining helpers list the server's files, unpack its version
// list and build the names and lines expected in them. The server folder survives from one publish
// to the next within a test, so the order of the calls is part of what is tested. Publish returns
// 0 on success, 2 for a malformed version and 1 when the package or the output folder is refused.
class PublishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Put("version.txt", "1.0.0\n");
    Put("Bundles/Windows/Windows", "manifest");
    Put("Bundles/Windows/ui/lobby", "lobby bundle");
    // Neither this list nor the hidden file below reaches the server, yet the list has to exist:
    // it is the sign that the game was packed.
    Put("Bundles/Windows/version_list", "the package's own list");
    Put("Bundles/Windows/.cache", "hidden");
    Put("Bundles/Android/Android", "android manifest");
    Put("Bundles/Android/version_list", "the android package's list");
  }

  void Put(const std::string& relative, const std::string& bytes) const {
    scratch.Write("game/Assets/StreamingAssets/" + relative, bytes);
  }

  // Publishes `version` of a package whose version.txt names it.
  int PublishGame(const std::string& version, const std::string& platform = "linux") const {
    // Rewriting version.txt first keeps the package and the requested version in agreement.
    // PublishAs leaves the file alone, for the tests where the two must differ or the package must
    // stay as it is.
    Put("version.txt", version + "\n");
    return PublishAs(version, platform);
  }
  int PublishAs(const std::string& version, const std::string& platform = "linux", bool force = false,
                const std::string& signKey = "") const {
    gfapp::PublishOptions options;
    options.force = force;
    options.signKey = signKey;
    options.gameDir = scratch.Path("game");
    options.version = version;
    options.outDir = scratch.Path("server");
    options.platform = platform;
    return gfapp::Publish(options);
  }

  // Every file under the server folder by relative path.
  std::vector<std::string> ServerFiles() const {
    std::vector<std::string> names;
    // A refused publish may never create the folder, and the directory iterator would throw on a
    // missing one; absent therefore counts as no files.
    if (!scratch.Exists("server")) return names;
    for (const auto& entry : fs::recursive_directory_iterator(scratch.path() / "server"))
      if (entry.is_regular_file())
        names.push_back(entry.path().lexically_relative(scratch.path() / "server").generic_string());
    return names;
  }

  std::vector<std::string> ListLines(const std::string& relative) const {
    const std::string zipped = scratch.Read("server/" + relative);
    // The list is stored compressed, so it is unpacked before it is split into one entry per line.
    std::istringstream text(FileUtils::Unzip(GF::Utils::Bytes(zipped.begin(), zipped.end())));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  static std::string Line(const std::string& name, const std::string& bytes) {
    // A list line is name, digest and byte count joined by "=", so "manifest" ends in "=8" and
    // "lobby bundle" in "=12".
    return name + "=" + FileUtils::md5(bytes) + "=" + std::to_string(bytes.size());
  }
  static std::string Hashed(const std::string& name, const std::string& bytes) {
    // On the server the digest follows the name after a dot, so different contents of one file can
    // lie side by side.
    return name + "." + FileUtils::md5(bytes);
  }

  gftest::ScratchDir scratch;
};

TEST_F(PublishTest, LaysOutHashedFilesTheListAndTheLatestPointer) {
  ASSERT_EQ(PublishGame("2.5.1"), 0);
  // The match is exact, so it also proves what stays out: the hidden file, version.txt, the
  // package's own list and the Android files. The folder "2" is the first number of 2.5.1, and the
  // platform linux publishes what lies under Windows.
  EXPECT_THAT(ServerFiles(), UnorderedElementsAre(Hashed("2/Bundles/Windows/Windows", "manifest"),
                                                  Hashed("2/Bundles/Windows/ui/lobby", "lobby bundle"),
                                                  "2/Bundles/Windows/version_list.2.5.1", "latest/Windows.txt"));
  EXPECT_EQ(scratch.Read("server/" + Hashed("2/Bundles/Windows/ui/lobby", "lobby bundle")), "lobby bundle");
  // Sorted by name, no version.txt: the client writes that one last, as the mark of a finished update.
  EXPECT_THAT(
      ListLines("2/Bundles/Windows/version_list.2.5.1"),
      ElementsAre(Line("Bundles/Windows/Windows", "manifest"), Line("Bundles/Windows/ui/lobby", "lobby bundle")));
  EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), "2.5.1");

  // Another platform lands beside it with its own folder, list and pointer.
  ASSERT_EQ(PublishGame("2.5.1", "android"), 0);
  EXPECT_THAT(ListLines("2/Bundles/Android/version_list.2.5.1"),
              ElementsAre(Line("Bundles/Android/Android", "android manifest")));
  EXPECT_TRUE(scratch.Exists("server/" + Hashed("2/Bundles/Android/Android", "android manifest")));
  EXPECT_EQ(scratch.Read("server/latest/Android.txt"), "2.5.1");
}

TEST_F(PublishTest, TheLatestPointerOnlyMovesForward) {
  // `latest` is the pointer's text expected after `version` was published.
  struct Step {
    const char* version;
    const char* latest;
  };
  // Numbers compare as numbers: 2.10.0 is newer than 2.5.1 although it sorts before it as text.
  const Step steps[] = {{"2.5.1", "2.5.1"},   {"2.4.9", "2.5.1"}, {"2.10.0", "2.10.0"},
                        {"2.10.0", "2.10.0"}, {"3.0.0", "3.0.0"}, {"2.99.99", "3.0.0"}};
  // The steps build on each other in one server folder: 2.4.9 after 2.5.1 leaves 2.5.1, and
  // 2.99.99 after 3.0.0 leaves 3.0.0. The first number of each version must have one digit,
  // because the check below takes one character as the folder name.
  for (const Step& step : steps) {
    ASSERT_EQ(PublishGame(step.version), 0) << step.version;
    EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), step.latest) << "after " << step.version;
    // An older version is still published; only the pointer stays.
    EXPECT_TRUE(scratch.Exists(std::string("server/") + std::string(step.version).substr(0, 1) +
                               "/Bundles/Windows/version_list." + step.version));
  }
  // A pointer that cannot be read as a version holds nothing back, so even 1.0.0 replaces it
  // although 3.0.0 was published before.
  scratch.Write("server/latest/Windows.txt", "not a version");
  ASSERT_EQ(PublishGame("1.0.0"), 0);
  EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), "1.0.0");
}

TEST_F(PublishTest, ASecondPublishCopiesNothingAndAChangedFileGetsANewName) {
  ASSERT_EQ(PublishGame("2.5.1"), 0);
  // Dating every file a day back makes a rewrite visible, since a file written again would carry
  // the present time. The list and the pointer are covered as well as the hashed files.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const std::string& name : ServerFiles()) fs::last_write_time(scratch.path() / "server" / name, old);
  ASSERT_EQ(PublishGame("2.5.1"), 0);
  for (const std::string& name : ServerFiles())
    EXPECT_EQ(fs::last_write_time(scratch.path() / "server" / name), old) << name;

  // A hashed file cut short by some earlier accident is written again; a changed file gets a new name and
  // the old one stays for the lists that still name it.
  scratch.Write("server/" + Hashed("2/Bundles/Windows/Windows", "manifest"), "mani");
  // A same-size change behind a hashed name is caught by its content, not its length.
  scratch.Write("server/" + Hashed("2/Bundles/Windows/ui/lobby", "lobby bundle"), "LOBBY BUNDLE");
  // The version is unchanged, so this run has to find and repair both damaged files by itself: one
  // has 4 bytes instead of 8, the other the right 12 bytes in the wrong case.
  ASSERT_EQ(PublishGame("2.5.1"), 0);
  EXPECT_EQ(scratch.Read("server/" + Hashed("2/Bundles/Windows/ui/lobby", "lobby bundle")), "lobby bundle");
  Put("Bundles/Windows/ui/lobby", "lobby bundle, second cut");
  ASSERT_EQ(PublishGame("2.5.2"), 0);
  EXPECT_EQ(scratch.Read("server/" + Hashed("2/Bundles/Windows/Windows", "manifest")), "manifest");
  EXPECT_EQ(scratch.Read("server/" + Hashed("2/Bundles/Windows/ui/lobby", "lobby bundle, second cut")),
            "lobby bundle, second cut");
  EXPECT_EQ(scratch.Read("server/" + Hashed("2/Bundles/Windows/ui/lobby", "lobby bundle")), "lobby bundle");
  EXPECT_THAT(ListLines("2/Bundles/Windows/version_list.2.5.2"),
              ::testing::Contains(Line("Bundles/Windows/ui/lobby", "lobby bundle, second cut")));
}

// `reason` is a part of the message that tells the kinds of refusal apart.
struct Refusal {
  const char* version;
  const char* reason;
};

class PublishRefusalTest : public PublishTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PublishRefusalTest, FailsWithOneLineAndWritesNothing) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PublishGame(GetParam().version), 2);
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(message, HasSubstr(std::string("version \"") + GetParam().version + "\""));
  EXPECT_THAT(message, HasSubstr(GetParam().reason));
  // One newline means one line of output, even for the empty version, which is quoted as "".
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_THAT(ServerFiles(), ::testing::IsEmpty());
}

// The version becomes part of a folder and a file name, so slashes, backslashes and dots in the
// wrong place must be stopped before a path is built. 99999999999.0.0 has the right shape but
// exceeds the Int32 limit of 2147483647, and 02.5.1 would be a second spelling of 2.5.1.
INSTANTIATE_TEST_SUITE_P(BadVersions, PublishRefusalTest,
                         ::testing::Values(Refusal{"", "X.Y.Z"}, Refusal{"2.5", "X.Y.Z"}, Refusal{"2.x.1", "X.Y.Z"},
                                           Refusal{"2..5.1", "X.Y.Z"}, Refusal{"2.5.1/../../etc", "X.Y.Z"},
                                           Refusal{"2.5.1/x", "X.Y.Z"}, Refusal{"2.5.1\\x", "X.Y.Z"},
                                           Refusal{" 2.5.1", "X.Y.Z"}, Refusal{"2.5.1.", "X.Y.Z"},
                                           Refusal{"2.5.1.4", "X.Y.Z"}, Refusal{"2.5.1-beta", "X.Y.Z"},
                                           Refusal{"99999999999.0.0", "Int32"},
                                           Refusal{"02.5.1", "write it as 2.5.1"}));

TEST_F(PublishTest, ThePackageMustBeThatVersionPackedAndNotEmpty) {
  // Each call also expects an empty server folder, so a publish that succeeds in between has to be
  // cleared away before the next call.
  const auto failure = [this](const std::string& version, bool force, const std::string& expected) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PublishAs(version, "linux", force), 1) << expected;
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(expected));
    EXPECT_THAT(ServerFiles(), ::testing::IsEmpty());
  };
  // SetUp left 1.0.0 in version.txt, and PublishAs does not change it.
  failure("2.5.1", false, "says 1.0.0, not 2.5.1");
  ASSERT_EQ(PublishAs("2.5.1", "linux", true), 0);  // forced
  EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), "2.5.1");
  fs::remove_all(scratch.path() / "server");

  fs::remove(scratch.path() / "game/Assets/StreamingAssets/version.txt");
  // Force overrides a version that differs, but not a version.txt that is missing.
  failure("1.0.0", true, "no version.txt in the in-package copy");
  Put("version.txt", "1.0.0");
  fs::remove(scratch.path() / "game/Assets/StreamingAssets/Bundles/Windows/version_list");
  failure("1.0.0", false, "the game has not been packed");
  Put("Bundles/Windows/version_list", "list");
  // What remains under Windows is the package's list and the hidden file, and neither counts as a
  // file to publish.
  for (const char* name : {"Windows", "ui/lobby"}) fs::remove(scratch.path() / "game/Assets/StreamingAssets/Bundles/Windows" / name);
  failure("1.0.0", false, "no file to publish");
}

TEST_F(PublishTest, TemporaryFilesOfAKilledPublishAreRemoved) {
  // The number at the end is a process id, here one above the largest that Linux hands out, so its
  // owner cannot be running. The two leftovers lie deep in a version folder and beside the
  // pointer, so both places must be swept.
  scratch.Write("server/2/Bundles/Windows/ui/lobby.x.tmp-999999999", "torn copy");
  scratch.Write("server/latest/Windows.txt.tmp-999999999", "2.");
  // The parent of the test process is alive and is not the process that publishes, so its file
  // stands for another publish at work and must be kept.
  const std::string live = "server/2/keep.tmp-" + std::to_string(::getppid());
  scratch.Write(live, "a publish that still runs");
  ASSERT_EQ(PublishGame("2.5.1"), 0);
  for (const std::string& name : ServerFiles())
    EXPECT_EQ(name.find(".tmp-999999999"), std::string::npos) << name;
  EXPECT_TRUE(scratch.Exists(live));
}

TEST_F(PublishTest, RefusesWhatItCannotPublish) {
  const auto failure = [this](const std::string& expected) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PublishGame("2.5.1"), 1);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(expected));
  };
  // List lines separate their fields with "=", so such a name could not be read back
  // unambiguously.
  Put("Bundles/Windows/a=b", "x");
  failure("Bundles/Windows/a=b: a file whose name holds \"=\"");
  fs::remove(scratch.path() / "game/Assets/StreamingAssets/Bundles/Windows/a=b");

  gfapp::PublishOptions inside;
  inside.gameDir = scratch.Path("game");
  inside.version = "2.5.1";
  // The calls above left 2.5.1 in version.txt and the offending file is gone, so the output folder
  // is the only thing left to refuse. Files published there would land in the very package being
  // read.
  inside.outDir = scratch.Path("game/Assets/StreamingAssets/server");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(gfapp::Publish(inside), 1);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("inside the in-package copy"));

  fs::remove_all(scratch.path() / "game/Assets/StreamingAssets");
  ::testing::internal::CaptureStderr();
  // PublishGame would write version.txt and so create the missing folder again.
  EXPECT_EQ(PublishAs("2.5.1"), 1);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Assets/StreamingAssets: no in-package copy"));
  EXPECT_THAT(ServerFiles(), ::testing::IsEmpty());
}

}  // namespace
