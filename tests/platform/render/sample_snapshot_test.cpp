// The sample game through gfhost run --snapshot: stepped runs give the same pictures every time, the
// battle scene's fight and the login window among them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/scratch_dir.h"
#include "image_check.h"
#include "render/render_target.h"

namespace {

// Runs the program through the shell and returns its exit code, or -1 if it did not exit normally.
// Output and errors both go to the log, which each run starts afresh.
int Gfhost(const std::string& arguments, const std::filesystem::path& log) {
  const std::string command = std::string(GF_GFHOST_BINARY) + " " + arguments + " >" + log.string() + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SampleSnapshots, TheBattleSceneAndTheWindowsMatchTheirReferences) {
  gftest::ScratchDir scratch;
  const auto shots = scratch.path() / "shots";
  // The README's pictures, redrawn by scripts/make-readme-pictures.sh: the name typed into the login
  // window, the bag's grid dragged by the sample's timeline, the battle under the map's camera (the arrow
  // in flight, then its hit with the combat text) and the login window shown again.
  struct Shot {
    int frame;
    const char* reference;
  };
  const Shot picture[] = {{20, "sample_name.png"}, {36, "sample_bag.png"}, {54, "sample_arrow.png"},
                          {60, "sample_battle.png"}, {100, "sample_login.png"}};
  const std::string run = "run " + std::string(GF_SOURCE_DIR) + "/game --step 0.02 --frames 100 --data-dir " +
                          scratch.Path("data") + " "
                          "--snapshot " + shots.string() + " --snapshot-at 20,36,54,60,100";
  ASSERT_EQ(Gfhost(run, scratch.path() / "run.log"), 0) << std::ifstream(scratch.path() / "run.log").rdbuf();
  for (const Shot& shot : picture) {
    SCOPED_TRACE(shot.reference);
    gftest::ExpectMatchesReference(shots / render::SnapshotFileName(shot.frame), shot.reference, 8, 40);
  }
  EXPECT_FALSE(std::filesystem::exists(shots / render::SnapshotFileName(59)));
}

TEST(SampleSnapshots, WindowAndSnapshotOptionsAreCheckedAsUsage) {
  gftest::ScratchDir scratch;
  const auto log = scratch.path() / "run.log";
  const std::string game = std::string(GF_SOURCE_DIR) + "/game --frames 1 --data-dir " + scratch.Path("data") + " ";
  struct Case {
    std::string arguments;
    std::string says;
  };
  // In turn: a folder without a choice of frames, a choice of frames without a folder, a window
  // together with snapshots, and a size that is not of the form WxH. Each log must hold the given
  // words.
  for (const Case& c : {Case{"--snapshot " + scratch.Path("a"), "--snapshot-every N or --snapshot-at"},
                        Case{"--snapshot-every 2", "--snapshot"},
                        Case{"--window --snapshot " + scratch.Path("a") + " --snapshot-every 1", "excludes"},
                        Case{"--window-size 12by9", "WxH"}}) {
    SCOPED_TRACE(c.arguments);
    // Exit code 2 stands for wrong usage; the display failure in the next test ends with 1.
    EXPECT_EQ(Gfhost("run " + game + c.arguments, log), 2);
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    EXPECT_NE(text.str().find(c.says), std::string::npos) << text.str();
  }
}

TEST(SampleSnapshots, AWindowWithoutADisplayIsAnErrorNamingSnapshot) {
  gftest::ScratchDir scratch;
  const auto log = scratch.path() / "run.log";
  // The two variables are removed for this command alone, so the run finds no display even when
  // the tests start from a desktop.
  const std::string run = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(GF_GFHOST_BINARY) + " run " +
                          std::string(GF_SOURCE_DIR) + "/game --frames 1 --window --data-dir " + scratch.Path("data") + " >" + log.string() + " 2>&1";
  const int status = std::system(run.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  std::ostringstream text;
  text << std::ifstream(log).rdbuf();
  EXPECT_NE(text.str().find("--snapshot"), std::string::npos) << text.str();
}

}  // namespace
