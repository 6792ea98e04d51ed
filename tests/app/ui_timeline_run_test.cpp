// A small game's window driven by an input timeline, as a game team tests its menus: taps reach the
// widgets under them, captures, bubbling, a stopped event and typed text; and a broken UI package fails
// a --strict run. The game is tests/fixtures/ui_clicks: buttons A at root (80, 40) and B at (260, 40), a
// text input at (170, 120); its timeline taps them on the 1280 x 720 screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kGame = GF_FIXTURES_DIR "/ui_clicks";

gftest::GfhostOutcome RunClicks(const std::string& game, const gftest::ScratchDir& scratch, const std::string& extra) {
  return gftest::RunGfhost("run " + game + " --step 0.02 --unlimited --seconds 0.8 --data-dir " +
                               scratch.Path("data") + " --input " + kGame + "/input/taps.json " + extra,
                           scratch.Path("out.txt"));
}

TEST(UiTimelineRun, TapsClickBubbleAndStopAndTypedTextIsSubmitted) {
  gftest::ScratchDir scratch;
  const auto outcome = RunClicks(kGame, scratch, "--strict");
  ASSERT_EQ(outcome.code, 0) << outcome.output;
  const auto& out = outcome.output;
  const auto at = [&](const std::string& line) { return out.find(line); };
  // The first tap clicks A and bubbles to the window.
  ASSERT_NE(at("clicks: A 1"), std::string::npos) << out;
  EXPECT_LT(at("clicks: A 1"), at("clicks: window heard _btnA"));
  // The second touch left A: A keeps it to its end, and it is no click.
  EXPECT_NE(out.find("clicks: A's touch ended", at("clicks: A 1")), std::string::npos);
  EXPECT_THAT(out, Not(HasSubstr("clicks: A 2")));
  EXPECT_EQ(out.find("clicks: window heard _btnA", at("clicks: window heard _btnA") + 1), std::string::npos);
  // B stops its click from reaching the window.
  EXPECT_THAT(out, HasSubstr("clicks: B, kept"));
  EXPECT_THAT(out, Not(HasSubstr("window heard _btnB")));
  EXPECT_THAT(out, HasSubstr("clicks: submitted Zoë"));
  EXPECT_THAT(out, HasSubstr("0 Lua error(s) (0 repeated), 0 UI package error(s)"));
}

TEST(UiTimelineRun, ABrokenPackageFailsAStrictRunAndIsCountedOtherwise) {
  gftest::ScratchDir scratch;
  const auto game = scratch.path() / "game";
  std::filesystem::copy(kGame, game, std::filesystem::copy_options::recursive);
  const auto packageFile = game / "Assets/BundleResources/UI/Clicks/package.json";
  std::ostringstream text;
  text << std::ifstream(packageFile).rdbuf();
  std::string broken = text.str();
  const std::string children = R"("children": [)";
  ASSERT_NE(broken.find(children), std::string::npos);
  broken.insert(broken.find(children) + children.size(), R"( { "name": "ghost", "item": "Missing" },)");
  std::ofstream(packageFile) << broken;

  const auto lenient = RunClicks(game.string(), scratch, "");
  EXPECT_EQ(lenient.code, 0) << lenient.output;
  EXPECT_THAT(lenient.output, HasSubstr("names the item Missing"));
  EXPECT_THAT(lenient.output, HasSubstr("1 UI package error(s)"));
  const auto strict = RunClicks(game.string(), scratch, "--strict");
  EXPECT_EQ(strict.code, 1) << strict.output;
  EXPECT_THAT(strict.output, HasSubstr("--strict: a UI package error ends the run"));
}

// tests/fixtures/ui_widgets: a combo box at root (20, 20), a menu button at (250, 20), a draggable card at
// (20, 250) and a slot at (400, 250); its timeline picks a choice, closes the choices and the menu by
// tapping outside, picks a menu item and drags the card onto the slot, while a timer ticks three times.
TEST(UiTimelineRun, ACombosChoiceAMenuItemAndADropComeFromTapsAndTimersTickInStep) {
  gftest::ScratchDir scratch;
  const std::string game = GF_FIXTURES_DIR "/ui_widgets";
  const auto outcome =
      gftest::RunGfhost("run " + game + " --step 0.02 --unlimited --seconds 1.2 --strict --data-dir " +
                            scratch.Path("data") + " --input " + game + "/input/widgets.json",
                        scratch.Path("out.txt"));
  ASSERT_EQ(outcome.code, 0) << outcome.output;
  const auto& out = outcome.output;
  const auto expectInOrder = [&](std::initializer_list<const char*> lines) {
    std::size_t from = 0;
    for (const char* line : lines) {
      const auto at = out.find(line, from);
      ASSERT_NE(at, std::string::npos) << line << " after " << from << "\n" << out;
      from = at + 1;
    }
  };
  expectInOrder({"widgets: picked 2 High", "widgets: menu closed", "widgets: menu closed", "widgets: hello",
                 "widgets: dropped _card"});
  expectInOrder({"widgets: tick 1", "widgets: tick 2", "widgets: tick 3"});
  EXPECT_THAT(out, Not(HasSubstr("widgets: picked 0")));  // the tap outside picked nothing
  EXPECT_THAT(out, Not(HasSubstr("widgets: tick 4")));
  EXPECT_THAT(out, Not(HasSubstr("card clicked")));
  EXPECT_THAT(out, HasSubstr("0 Lua error(s) (0 repeated), 0 UI package error(s)"));
}

}  // namespace
