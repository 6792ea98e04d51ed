// Input timelines as a run takes them: --input files, the game's defaultInput, and malformed ones
// refused as a usage error before anything runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/run_options.h"
#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(InputTimelineFiles, TheRunsOwnWinOverTheGamesDefaults) {
  gfapp::RunOptions options;
  options.gameDir = GF_SOURCE_DIR "/game";
  EXPECT_THAT(gfapp::InputTimelineFiles(options),
              ElementsAre(GF_SOURCE_DIR "/game/input/battle.json", GF_SOURCE_DIR "/game/input/memory.json",
                          GF_SOURCE_DIR "/game/input/ui.json"));
  // Given inputs replace the defaults instead of adding to them, and come back as written, without
  // the game folder in front.
  options.inputs = {"a.json", "b.json"};
  EXPECT_THAT(gfapp::InputTimelineFiles(options), ElementsAre("a.json", "b.json"));
}

TEST(InputTimelineFiles, DefaultInputIsANameOrAListOfNames) {
  gftest::ScratchDir game;
  gfapp::RunOptions options;
  options.gameDir = game.path().string();
  EXPECT_TRUE(gfapp::InputTimelineFiles(options).empty());  // no host.json at all
  game.Write("ProjectSettings/host.json", R"({"defaultInput": ["input/a.json", "b.json"]})");
  EXPECT_THAT(gfapp::InputTimelineFiles(options),
              ElementsAre((game.path() / "input/a.json").string(), (game.path() / "b.json").string()));
  // A number is neither a name nor a list, so it throws instead of counting as no input.
  game.Write("ProjectSettings/host.json", R"({"defaultInput": 3})");
  EXPECT_THROW(gfapp::InputTimelineFiles(options), std::invalid_argument);
}

TEST(RunWithInput, AMalformedTimelineIsAUsageErrorNamingItsLine) {
  gftest::ScratchDir scratch;
  scratch.Write("bad.json", "[\n  {\"at\": 0.1, \"event\": \"touchDown\", \"x\": 1, \"y\": 1},\n  {\"at\": 0.2, \"event\": \"tuch\"}\n]\n");
  const auto outcome = gftest::RunGfhost("run " GF_SOURCE_DIR "/game --frames 2 --data-dir " + scratch.Path("data") +
                                             " --input " + scratch.Path("bad.json"),
                                         scratch.Path("out.txt"));
  EXPECT_EQ(outcome.code, 2);
  EXPECT_THAT(outcome.output, HasSubstr("bad.json:3: unknown event \"tuch\""));
  EXPECT_THAT(outcome.output, ::testing::Not(HasSubstr("first frame")));
}

}  // namespace
