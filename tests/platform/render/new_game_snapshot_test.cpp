// The game `gfhost new` makes is something to see: its first snapshot shows the turning star and the window
// with its button, and after the template's timeline has tapped the button three times the window says so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/scratch_dir.h"
#include "image_check.h"
#include "render/render_target.h"

namespace {

std::string GfhostLog(const std::string& arguments, const std::filesystem::path& log, int& code) {
  const std::string command = std::string(GF_GFHOST_BINARY) + " " + arguments + " >" + log.string() + " 2>&1";
  const int status = std::system(command.c_str());
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ostringstream text;
  text << std::ifstream(log).rdbuf();
  return text.str();
}

TEST(NewGameSnapshots, TheFirstFrameShowsTheStarAndTheWindowAndTheTapsAreCounted) {
  gftest::ScratchDir scratch;
  int code = -1;
  GfhostLog("new " + scratch.Path("FirstGame"), scratch.path() / "new.log", code);
  ASSERT_EQ(code, 0);
  const auto shots = scratch.path() / "shots";
  const std::string log = GfhostLog("run " + scratch.Path("FirstGame") + " --step 0.02 --unlimited --strict --data-dir " +
                                        scratch.Path("data") + " --input " + scratch.Path("FirstGame/input/taps.json") +
                                        " --snapshot " + shots.string() + " --snapshot-at 1,40",
                                    scratch.path() / "run.log", code);
  ASSERT_EQ(code, 0) << log;
  for (const char* line : {"FirstGame: tap 1", "FirstGame: tap 2", "FirstGame: tap 3", "sound: click.audio.json"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(log.find("FirstGame: tap 4"), std::string::npos) << log;

  // Frame 1, before any tap: the star's yellow at the middle of its sprite (0, 0.9 in the world, 120
  // pixels a unit), the window's panel and its button (the panel's light rim surrounds them).
  const gftest::Picture first = gftest::LoadPicture(shots / render::SnapshotFileName(1));
  ASSERT_EQ(first.width, 1280);
  EXPECT_TRUE(gftest::Near(first.At(640, 252), {255, 214, 60, 255}, 12));
  EXPECT_TRUE(gftest::Near(first.At(460, 560), {24, 34, 62, 255}, 40));
  EXPECT_FALSE(gftest::Near(first.At(640, 616), first.At(460, 560), 40));  // the button stands out of the panel
  EXPECT_FALSE(gftest::Near(first.At(640, 252), first.At(100, 100), 40));  // the star out of the background
  // Frame 40, after the taps: the counted label, as the README shows it.
  gftest::ExpectMatchesReference(shots / render::SnapshotFileName(40), "first_game.png", 8, 40);
}

}  // namespace
