// Input timelines: parsing with line numbers, merging, and replay by game time and frame number.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scenix/input.h"
#include "scenix/input_recorder.h"
#include "scenix/input_source.h"
#include "scenix/input_timeline.h"
#include "scenix/screen.h"
#include "scenix/time.h"
#include "scenix_test.h"

namespace {

using scenix::Input;
using scenix::InputTimeline;

// One Frames step advances game time by 0.02 s unless told otherwise; the event times in these
// tests are chosen around that step.
class InputTimelineTest : public scenix_test::EngineTest {};

struct BadTimeline {
  const char* text;
  const char* message;  // the start of the error
};

// Parsing works on text alone, so these cases do without the engine fixture.
class MalformedTimeline : public ::testing::TestWithParam<BadTimeline> {};

TEST_P(MalformedTimeline, IsRefusedNamingTheLine) {
  try {
    InputTimeline::Parse(GetParam().text, "t.json");
    // FAIL returns from the test and throws nothing, so the handler below does not see it.
    FAIL() << "accepted";
  } catch (const std::invalid_argument& e) {
    // The error is cut to the length of the expected text before comparing, so a case fixes the
    // file, the line and the start of the reason, while the rest of the wording may change.
    EXPECT_EQ(std::string(e.what()).substr(0, std::string(GetParam().message).size()), GetParam().message)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTimeline,
    ::testing::Values(
        BadTimeline{"[\n {\"at\": 0, \"event\": \"touchDown\", \"x\": 1, \"y\": 2},\n {\"at\": 1 \"event\": 3}\n]",
                    "t.json:3: not JSON"},
        BadTimeline{"5", "t.json:1: a timeline is a JSON array"},
        BadTimeline{"{\"events\": []}", "t.json:1: \"screen\" must be an object"},
        BadTimeline{"{\"screen\": {\"width\": 0, \"height\": 5}, \"events\": []}", "t.json:1: \"screen\": \"width\" must be"},
        BadTimeline{"{\"screen\": {\"width\": 9}, \"events\": []}", "t.json:1: \"screen\": needs"},
        BadTimeline{"{\"screen\": {\"width\": 9, \"height\": 5}, \"events\": [], \"fps\": 1}", "t.json:1: unknown field \"fps\""},
        BadTimeline{"{\"screen\": {\"width\": 9, \"height\": 5},\n \"events\": [\n  {\"frame\": 1, \"event\": \"tuochUp\"}]}",
                    "t.json:3: unknown event \"tuochUp\""},
        BadTimeline{"[\n\n  {\"event\": \"touchUp\"}\n]", "t.json:3: give either \"at\""},
        BadTimeline{"[{\"at\": 1, \"frame\": 2, \"event\": \"touchUp\"}]", "t.json:1: give either"},
        BadTimeline{"[\n {\"at\": -1, \"event\": \"touchUp\"}]", "t.json:2: \"at\" must be"},
        BadTimeline{"[\n {\"at\": 1, \"event\": \"tuochUp\"}]", "t.json:2: unknown event \"tuochUp\""},
        BadTimeline{"[\n {\"at\": 1, \"event\": \"touchDown\", \"x\": 1}]", "t.json:2: \"y\" is missing"},
        BadTimeline{"[\n {\"at\": 1, \"event\": \"touchDown\", \"x\": \"1\", \"y\": 1}]", "t.json:2: \"x\" must be"},
        BadTimeline{"[{\"at\": 1, \"event\": \"mouseDown\", \"button\": 5}]", "t.json:1: \"button\" must be"},
        BadTimeline{"[\n {\"at\": 1, \"event\": \"keyDown\", \"key\": \"a\", \"colour\": 1}]",
                    "t.json:2: unknown field \"colour\""},
        BadTimeline{"[\n {\"at\": 1, \"event\": \"keyDown\", \"key\": \"a\"},\n \"tap\"\n]",
                    "t.json:3: an event must be an object"},
        BadTimeline{"[{\"at\": 1e999, \"event\": \"touchUp\"}]", "t.json: not JSON"}));

TEST_F(InputTimelineTest, ReplaysByGameTimeAndByFrame) {
  // The events mix two clocks, game time and frame number, in one list. The "comment" field is
  // accepted, whereas an unknown field such as "colour" is refused in the cases above.
  auto timeline = std::make_shared<InputTimeline>(InputTimeline::Parse(R"([
    {"at": 0.05, "event": "touchDown", "finger": 2, "x": 10, "y": 20},
    {"frame": 4, "event": "touchMove", "finger": 2, "x": 30, "y": 20},
    {"at": 0.11, "event": "touchUp", "finger": 2, "comment": "lift"}
  ])",
                                                                       "t.json"));
  scenix::PlayInputTimeline(timeline);
  Frames(2);  // game time 0.02, 0.04
  EXPECT_EQ(Input::touchCount(), 0);
  // The touch set for 0.05 is applied in the first frame whose time has reached it.
  Frames(1);  // 0.06
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, scenix::TouchPhase::Began);
  // The fourth step is frame 3, as frames count from 0. The move asks for frame 4, so the finger
  // rests here.
  Frames(1);  // frame 3
  EXPECT_EQ(Input::GetTouch(0).phase, scenix::TouchPhase::Stationary);
  Frames(1);  // frame 4
  EXPECT_EQ(Input::GetTouch(0).phase, scenix::TouchPhase::Moved);
  // Game time is 0.10, and the release at 0.11 is still to come.
  EXPECT_FALSE(timeline->Finished());
  Frames(1);  // 0.12
  EXPECT_EQ(Input::GetTouch(0).phase, scenix::TouchPhase::Ended);
  EXPECT_TRUE(timeline->Finished());
}

TEST_F(InputTimelineTest, MergedTimelinesInterleaveByTimeAndKeepFileOrderAtEqualTimes) {
  InputTimeline keys = InputTimeline::Parse(R"([
    {"at": 0.03, "event": "keyDown", "key": "a"},
    {"at": 0.07, "event": "keyUp", "key": "a"}])",
                                            "keys.json");
  // The merged file starts earlier than the first, so its events cannot simply be appended: the
  // order must become 0.01, 0.03, 0.03, 0.07.
  keys.Merge(InputTimeline::Parse(R"([
    {"at": 0.01, "event": "keyDown", "key": "b"},
    {"at": 0.03, "event": "keyUp", "key": "a"}])",
                                  "more.json"));
  EXPECT_EQ(keys.size(), 4u);
  scenix::PlayInputTimeline(std::make_shared<InputTimeline>(std::move(keys)));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("b"));
  Frames(1);  // 0.04: "a" down (first file), and its release from the second waits a frame
  // Both files have an event for "a" at 0.03. If the second file's release went first, it would
  // come before the press it belongs to.
  EXPECT_TRUE(Input::GetKeyDown("a"));
  // The held-back release arrives at 0.06, before the first file's own keyUp at 0.07 is due.
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp("a"));
}

// What each frame applied is applied again in the same frame, and positions follow the screen.
TEST_F(InputTimelineTest, ARecordingReplaysFrameByFrameAndScalesToAnotherScreen) {
  // Declared outside the block so that the JSON outlives the recorder, which must be gone before
  // the engine is reset and the replay begins.
  std::string recorded;
  {
    scenix::InputRecorder recorder;
    // Frame 0 passes without input, so the touch below lands in frame 1 and the replay has to
    // reproduce the gap.
    Frames(1);
    scenix::InputSource::TouchDown(0, {100, 50});
    scenix::InputSource::TouchUp(0);  // waits for the next frame, and so does the key after it
    scenix::InputSource::KeyDown("a");
    // Frame 1 applies the press, frame 2 the release and the key, and frame 3 nothing.
    Frames(3);
    scenix::InputSource::MouseDown(1);
    Frames(1);
    // Touch down, touch up, key down and mouse down; the empty frames are not stored as entries.
    EXPECT_EQ(recorder.size(), 4u);
    recorded = recorder.ToJson();
  }
  EXPECT_NE(recorded.find("\"screen\": {\"width\":1280,\"height\":720}"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("{\"frame\":2,\"event\":\"touchUp\",\"finger\":0}"), std::string::npos) << recorded;

  // The frame count starts again from 0, which the recorded frame numbers rely on. The new clock
  // replaces the one of the engine that was reset.
  clock = scenix::Engine::ResetForTests();
  scenix::Screen::SetResolution(640, 360);
  scenix::PlayInputTimeline(std::make_shared<InputTimeline>(InputTimeline::Parse(recorded, "rec.json")));
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, scenix::TouchPhase::Began);
  // The screen is half the recorded size each way: 100 x 640 / 1280 = 50 and 50 x 360 / 720 = 25.
  EXPECT_EQ(Input::GetTouch(0).position, scenix::Vector2(50, 25));
  // The key was queued together with the touch but applied a frame later, and the replay keeps
  // that delay.
  EXPECT_FALSE(Input::GetKey("a"));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, scenix::TouchPhase::Ended);
  EXPECT_TRUE(Input::GetKeyDown("a"));
  Frames(1);
  // This is frame 3, which was empty in the recording; the mouse button belongs to frame 4.
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTimelineTest, LoadNamesAMissingFile) {
  // A missing file raises the same exception type as malformed text, so one handler can serve
  // both.
  EXPECT_THROW(InputTimeline::Load("/nonexistent/timeline.json"), std::invalid_argument);
}

}  // namespace
