// `gfhost run --profile` through the real binary: a game with a deliberately slow Lua function and a
// busy physics scene is named in the summary, the two files are what speedscope and flame-graph tools
// read, and profiling a stepped run changes none of its log lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using nlohmann::json;

const std::string kProfiledGame = std::string(GF_FIXTURES_DIR) + "/app/profiled";

struct SplitOutcome {
  int code = -1;
  std::string out;  // the summary
  std::string err;  // the log
};

class RunProfileTest : public ::testing::Test {
 protected:
  // Each run starts from an empty data folder of the same path, so that their logs can be compared.
  SplitOutcome Run(const std::string& arguments) {
    std::filesystem::remove_all(scratch.Path("data"));
    const std::string command = std::string(GF_GFHOST_BINARY) + " run " + kProfiledGame + " " + arguments +
                                " --unlimited --data-dir " + scratch.Path("data") + " >" + scratch.Path("out.txt") +
                                " 2>" + scratch.Path("err.txt");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch.Read("out.txt"), scratch.Read("err.txt")};
  }
  // The indented lines under the summary heading that starts with `heading`.
  static std::vector<std::string> Section(const std::string& summary, const std::string& heading) {
    std::vector<std::string> lines;
    std::istringstream in(summary.substr(std::min(summary.find(heading), summary.size())));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line.starts_with("  ")) lines.push_back(line);
    return lines;
  }
  gftest::ScratchDir scratch;
};

// The fields speedscope's file-format schema requires, and the references between them.
void ExpectSpeedscopeFile(const json& file) {
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file.value("$schema", ""), "https://www.speedscope.app/file-format-schema.json");
  ASSERT_TRUE(file["shared"]["frames"].is_array());
  const std::size_t frames = file["shared"]["frames"].size();
  for (const json& frame : file["shared"]["frames"]) EXPECT_TRUE(frame["name"].is_string()) << frame;
  ASSERT_TRUE(file["profiles"].is_array());
  std::set<std::string> types;
  for (const json& profile : file["profiles"]) {
    for (const char* field : {"type", "name", "unit", "startValue", "endValue"}) {
      EXPECT_TRUE(profile.contains(field)) << field;
    }
    EXPECT_TRUE(profile["unit"] == "microseconds");
    types.insert(profile["type"].get<std::string>());
    if (profile["type"] == "evented") {
      // Opened and closed in order, at times that never go back.
      std::vector<int> open;
      double last = 0;
      for (const json& event : profile["events"]) {
        ASSERT_TRUE(event["at"].is_number() && event["frame"].is_number_integer());
        EXPECT_GE(event["at"].get<double>(), last);
        last = event["at"].get<double>();
        const int frame = event["frame"].get<int>();
        ASSERT_LT(static_cast<std::size_t>(frame), frames);
        if (event["type"] == "O") {
          open.push_back(frame);
        } else {
          ASSERT_EQ(event["type"], "C");
          ASSERT_FALSE(open.empty());
          EXPECT_EQ(open.back(), frame);
          open.pop_back();
        }
      }
      EXPECT_TRUE(open.empty());
      EXPECT_LE(last, profile["endValue"].get<double>());
    } else {
      ASSERT_EQ(profile["type"], "sampled");
      ASSERT_EQ(profile["samples"].size(), profile["weights"].size());
      EXPECT_FALSE(profile["samples"].empty());
      for (const json& stack : profile["samples"]) {
        for (const json& frame : stack) EXPECT_LT(frame.get<std::size_t>(), frames);
      }
      for (const json& weight : profile["weights"]) EXPECT_GT(weight.get<double>(), 0);
    }
  }
  EXPECT_EQ(types, (std::set<std::string>{"evented", "sampled"}));
}

TEST_F(RunProfileTest, NamesTheSlowFunctionAndThePhysicsAndWritesBothFiles) {
  const std::string profile = scratch.Path("run.json");
  const SplitOutcome run = Run("--step 0.02 --frames 20 --fps 1000 --profile " + profile + " --profile-frames 2-20");
  ASSERT_EQ(run.code, 0) << run.out << run.err;

  // Start-up is frame 1 and left out: the slow function is the heaviest Lua function by its own time,
  // and the simulation is one of the heaviest phases.
  const auto bySelf = Section(run.out, "profile: heaviest Lua functions by self time");
  ASSERT_FALSE(bySelf.empty()) << run.out;
  EXPECT_NE(bySelf.front().find("SlowFunction (Bootstrap.lua:"), std::string::npos) << run.out;
  const auto phases = Section(run.out, "profile: heaviest phases");
  EXPECT_TRUE(std::any_of(phases.begin(), phases.end(), [](const std::string& l) { return l.starts_with("  physics "); }))
      << run.out;
  EXPECT_NE(run.out.find("profile: 19 frames; frame time p50 "), std::string::npos) << run.out;
  // Every frame takes longer than a millisecond: all are over a budget of 1/1000 s, by number.
  EXPECT_NE(run.out.find("profile: 19 frame(s) over the budget of 1.00 ms: 2, 3, 4, 5,"), std::string::npos) << run.out;

  std::ifstream in(profile);
  ExpectSpeedscopeFile(json::parse(in));

  const std::string folded = scratch.Read("run.json.folded");
  std::istringstream lines(folded);
  bool slow = false, physics = false, toolkit = false;
  for (std::string text; std::getline(lines, text);) {
    // "stack count": the count after the last space, whole microseconds.
    const auto space = text.rfind(' ');
    ASSERT_NE(space, std::string::npos) << text;
    const std::string count = text.substr(space + 1);
    EXPECT_TRUE(!count.empty() && count.find_first_not_of("0123456789") == std::string::npos) << text;
    EXPECT_TRUE(text.starts_with("frame")) << text;
    slow = slow || text.find(";SlowFunction (Bootstrap.lua:") != std::string::npos;
    physics = physics || text.starts_with("frame;physics steps;physics ");
    toolkit = toolkit || text.find(";UI toolkit ") != std::string::npos;
  }
  EXPECT_TRUE(slow && physics && toolkit) << folded;
}

TEST_F(RunProfileTest, ProfilingASteppedRunChangesNoneOfItsLogLines) {
  const SplitOutcome plain = Run("--step 0.02 --frames 30");
  const SplitOutcome profiled = Run("--step 0.02 --frames 30 --profile " + scratch.Path("p.json"));
  ASSERT_EQ(plain.code, 0) << plain.err;
  ASSERT_EQ(profiled.code, 0) << profiled.err;
  EXPECT_NE(plain.err.find("frame 30: sum "), std::string::npos) << plain.err;
  EXPECT_EQ(profiled.err, plain.err);
  EXPECT_TRUE(plain.out.empty()) << plain.out;
}

TEST_F(RunProfileTest, BadProfileOptionsAreUsageErrors) {
  for (const char* arguments : {"--profile-frames 1-5", "--profile x.json --profile-frames 5-2",
                                "--profile x.json --profile-frames 0-3", "--profile-graph",
                                "--profile x.json --profile-graph"}) {
    EXPECT_EQ(Run(std::string("--frames 1 ") + arguments).code, 2) << arguments;
  }
}

}  // namespace
