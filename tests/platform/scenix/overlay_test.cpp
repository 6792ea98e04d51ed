// The immediate-mode overlay: layout records, clicks from the pointer source, frame records, styles.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenix/gui.h"
#include "scenix/overlay.h"
#include "scenix/profiler.h"
#include "scenix/screen.h"
#include "scenix/texture2d.h"
#include "scenix_test.h"

namespace {

using scenix::GUI;
using scenix::GUILayout;
using scenix::Overlay;
using scenix::OverlayElementKind;
using scenix::OverlayPointer;
using scenix::Rect;

// Draws whatever the test gives it.
class Drawer : public scenix::MonoBehaviour {
 public:
  // An empty function draws nothing, so a test can stop the drawing by assigning nullptr to
  // `draw`.
  void OnGUI() override {
    if (draw) draw();
  }
  std::function<void()> draw;
};

// Tests set `drawer->draw` and `pointer`, then run frames. The overlay asks the pointer source for
// its input, so no real mouse is involved.
class OverlayTest : public scenix_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    drawer = scenix::GameObject::Create("Overlay")->AddComponent<Drawer>();
    Overlay::SetPointerSource([this] {
      // The copy is taken before the edges are cleared, so a press or release is handed out once
      // and does not repeat in later frames. The position stays as it was.
      OverlayPointer now = pointer;
      pointer.pressed = pointer.released = false;
      return now;
    });
  }

  // The pointer for the next frame, at a point given in overlay pixels (top-left origin).
  void PointerAt(float x, float y, bool pressed, bool released) {
    // The pointer's y counts up from the bottom of the screen while overlay pixels count down from
    // the top. On a screen 720 high, overlay y = 50 becomes 670.
    pointer = {true, {x, static_cast<float>(scenix::Screen::height()) - y}, pressed, released};
  }

  std::shared_ptr<Drawer> drawer;
  OverlayPointer pointer;
};

// Each row is a title, a flexible gap and a value. The gap takes the width left over in the 300
// wide group, which pushes the value against the right edge.
void DrawPanel() {
  GUILayout::BeginArea({40, 240, 600, 400});
  GUILayout::BeginVertical(GUI::skin().box, {GUILayout::Width(300)});
  for (const char* title : {"Supported", "Area Count"}) {
    GUILayout::BeginHorizontal();
    GUILayout::Label(title);
    GUILayout::FlexibleSpace();
    // Wrapped in std::string because comparing two `const char*` values would compare addresses,
    // not text.
    GUILayout::Label(std::string(title) == "Supported" ? "True" : "0");
    GUILayout::EndHorizontal();
  }
  GUILayout::EndVertical();
  GUILayout::EndArea();
}

TEST_F(OverlayTest, RowsOfAGroupAreLaidOutInsideItsAreaWithValuesAgainstTheRightEdge) {
  drawer->draw = DrawPanel;
  Frames(2);
  const scenix::OverlayFrame& frame = Overlay::LastFrame();
  // The frame counter has already moved on when Frames returns, so the last drawn frame is one
  // behind it.
  EXPECT_EQ(frame.frame, scenix::Time::frameCount() - 1);
  EXPECT_THAT(frame.RowTexts(), ::testing::ElementsAre(::testing::ElementsAre("Supported", "True"),
                                                       ::testing::ElementsAre("Area Count", "0")));
  ASSERT_EQ(frame.Count(OverlayElementKind::Group), 1);
  const auto& elements = frame.elements;
  // Records are stored in the order the groups were opened, the area first and the group inside it
  // second. `parent` is an index into this same list, so the group's parent is 0.
  const auto& area = elements[0];
  const auto& group = elements[1];
  EXPECT_EQ(area.kind, OverlayElementKind::Area);
  EXPECT_EQ(area.rect, (Rect{40, 240, 600, 400}));
  EXPECT_EQ(group.parent, 0);
  EXPECT_EQ(group.style, "box");
  EXPECT_EQ(group.background, GUI::skin().box.normal.background);
  EXPECT_EQ(group.rect.x, 40);
  EXPECT_EQ(group.rect.y, 240);
  EXPECT_EQ(group.rect.width, 300);

  const auto& padding = GUI::skin().box.padding;
  // The box style's padding narrows the space for rows on both sides, so rows must line up with
  // these two edges and not with the group's rectangle.
  const float contentLeft = group.rect.x + static_cast<float>(padding.left);
  const float contentRight = group.rect.x + group.rect.width - static_cast<float>(padding.right);
  float lastBottom = group.rect.y;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].kind != OverlayElementKind::Row) continue;
    // A row's record is followed directly by its two labels. The flexible space between them
    // leaves no record, or the value would not be at i + 2.
    const auto& row = elements[i];
    const auto& title = elements[i + 1];
    const auto& value = elements[i + 2];
    EXPECT_EQ(row.rect.x, contentLeft);
    EXPECT_EQ(row.rect.x + row.rect.width, contentRight);
    EXPECT_GE(row.rect.y, lastBottom);  // rows stack downwards without overlapping
    lastBottom = row.rect.y + row.rect.height;
    EXPECT_EQ(title.parent, static_cast<int>(i));
    EXPECT_EQ(title.rect.x, row.rect.x);
    // The right edge is a sum of floats built up in different ways, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(value.rect.x + value.rect.width, row.rect.x + row.rect.width);
    EXPECT_LT(title.rect.x + title.rect.width, value.rect.x);
  }
  EXPECT_LE(lastBottom, group.rect.y + group.rect.height);
}

TEST_F(OverlayTest, LabelsUseTheSkinsLabelStyleAsItIsWhenTheyAreDrawn) {
  drawer->draw = [] {
    // The style is read when Label is called, so changing it between two calls affects only the
    // second. Setting 0 asks for the default size and also leaves the shared skin as later frames
    // expect it.
    GUI::skin().label.fontSize = 24;
    GUILayout::Label("big");
    GUI::skin().label.fontSize = 0;
    GUILayout::Label("default");
  };
  Frames(1);
  const auto& elements = Overlay::LastFrame().elements;
  ASSERT_EQ(elements.size(), 3u);  // the screen's own area, then the labels
  EXPECT_EQ(elements[0].rect, (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(elements[1].fontSize, 24);
  EXPECT_EQ(elements[2].fontSize, scenix::GUIStyle::kDefaultFontSize);
  EXPECT_GT(elements[1].rect.height, elements[2].rect.height);
}

TEST_F(OverlayTest, AFrameThatDrawsNothingHasNoRecords) {
  bool draw = true;
  drawer->draw = [&] {
    if (draw) GUI::Button({0, 0, 10, 10}, "x");
  };
  Frames(1);
  EXPECT_NE(Overlay::LastFrame().FindButton("x"), nullptr);
  draw = false;
  Frames(1);
  // Not even the screen's own area is recorded when OnGUI draws nothing.
  EXPECT_TRUE(Overlay::LastFrame().elements.empty());
}

// Reads the overlay from its Update, before this frame's overlay is drawn.
class Reader : public scenix::MonoBehaviour {
 public:
  // FindButton gives null when no button has that text, so each entry says whether the previous
  // overlay had drawn one.
  void Update() override { seen.push_back(Overlay::LastFrame().FindButton("x") != nullptr); }
  std::vector<bool> seen;
};

TEST_F(OverlayTest, InsideAFrameTheLastFrameIsTheOneBeforeUntilTheOverlayDraws) {
  bool draw = true;
  drawer->draw = [&] {
    if (draw) GUI::Button({0, 0, 10, 10}, "x");
  };
  auto reader = scenix::GameObject::Create("Reader")->AddComponent<Reader>();
  Frames(2);  // the reader's first update runs in the first frame, before anything was drawn
  draw = false;
  Frames(2);
  // Frame 1 has no earlier overlay, frames 2 and 3 see the button drawn in the frame before, and
  // frame 4 sees frame 3, in which nothing was drawn.
  EXPECT_THAT(reader->seen, ::testing::ElementsAre(false, true, true, false));
}

// The three lists run in parallel, one entry per frame, and must have the same length: the loop
// counts by `at` and indexes `edges` with the same number.
struct ClickCase {
  const char* name;
  std::vector<std::pair<float, float>> at;   // pointer position per frame (overlay pixels)
  std::vector<std::pair<bool, bool>> edges;  // (pressed, released) per frame
  std::vector<bool> clicked;                 // what Button answered per frame
};

TEST_F(OverlayTest, AButtonIsClickedWhenThePressAndTheReleaseAreBothInsideIt) {
  const std::vector<ClickCase> cases = {
      {"press and release in one frame", {{50, 50}}, {{true, true}}, {true}},
      {"press, hold, release",
       {{50, 50}, {60, 60}, {70, 70}},
       {{true, false}, {false, false}, {false, true}},
       {false, false, true}},
      {"released outside", {{50, 50}, {500, 500}}, {{true, false}, {false, true}}, {false, false}},
      {"pressed outside, released inside", {{500, 500}, {50, 50}}, {{true, false}, {false, true}}, {false, false}},
      {"hovering only", {{50, 50}, {50, 50}}, {{false, false}, {false, false}}, {false, false}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> answers;
    // The button covers x 40 to 140 and y 40 to 90. One answer is stored for each OnGUI call, so
    // the comparison below also requires exactly one call per frame.
    drawer->draw = [&] { answers.push_back(GUI::Button({40, 40, 100, 50}, "OK")); };
    for (size_t i = 0; i < c.at.size(); ++i) {
      // The pointer has to be set before the frame runs, since the overlay fetches it during the
      // frame.
      PointerAt(c.at[i].first, c.at[i].second, c.edges[i].first, c.edges[i].second);
      Frames(1);
    }
    EXPECT_EQ(answers, c.clicked);
    // The lambda refers to `answers`, which ends with this pass of the loop, so it must be dropped
    // here. The extra frame without a button separates one case from the next.
    drawer->draw = nullptr;
    Frames(1);
  }
}

TEST_F(OverlayTest, TwoButtonsOnlyTheOneUnderThePressIsClicked) {
  std::vector<std::string> clicked;
  drawer->draw = [&] {
    if (GUI::Button({0, 0, 100, 100}, "left")) clicked.push_back("left");
    if (GUI::Button({100, 0, 100, 100}, "right")) clicked.push_back("right");
  };
  // x = 150 lies inside the right button only; the two buttons meet at x = 100.
  PointerAt(150, 50, true, true);
  Frames(1);
  EXPECT_THAT(clicked, ::testing::ElementsAre("right"));
}

TEST_F(OverlayTest, AButtonInsideAnAreaIsPlacedFromTheAreasCorner) {
  bool clicked = false;
  drawer->draw = [&] {
    GUILayout::BeginArea({200, 100, 300, 300});
    // Button stands first so that it is called each time: with `clicked ||` in front, a true value
    // would skip the call and the button would not be drawn. The `|| clicked` keeps an earlier
    // click from being overwritten.
    clicked = GUI::Button({10, 10, 50, 20}, "in area") || clicked;
    GUILayout::EndArea();
  };
  // The area's corner (200, 100) plus the button's (10, 10) puts the button at (210, 110), and the
  // pointer at (215, 115) is inside it.
  PointerAt(215, 115, true, true);
  Frames(1);
  const auto* button = Overlay::LastFrame().FindButton("in area");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rect, (Rect{210, 110, 50, 20}));
  EXPECT_TRUE(clicked);
}

TEST_F(OverlayTest, UnmatchedEndCallsAndGroupsLeftOpenAreErrorsThatKeepTheRecords) {
  scenix::LogCapture log;
  drawer->draw = [] {
    // Nothing has been opened yet, so this call has no partner. The area and the vertical group
    // opened next are never closed, and they are the 2 reported at the end; the screen's own area
    // is not counted.
    GUILayout::EndVertical();
    GUILayout::BeginArea({0, 0, 100, 100});
    GUILayout::BeginVertical();
    GUILayout::Label("kept");
  };
  Frames(1);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "GUILayout.EndVertical: no matching BeginVertical is open"));
  EXPECT_THAT(Overlay::LastFrame().elements,
              ::testing::Contains(::testing::Field(&scenix::OverlayElement::text, "kept")));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "2 group(s) left open"));
}

TEST_F(OverlayTest, ACopiedStyleChangesWithoutTouchingTheSkin) {
  // Held by value, so the edits below stay in the copy. Binding this to a reference could change
  // the style that other drawing uses.
  scenix::GUIStyle copy = GUI::skin().GetStyle("box");
  auto texture = std::make_shared<scenix::Texture2D>(1, 1);
  copy.normal.background = texture;
  copy.fontSize = 30;
  EXPECT_NE(GUI::skin().box.normal.background, texture);
  EXPECT_EQ(GUI::skin().box.fontSize, 0);
  EXPECT_EQ(copy.name, "box");
  scenix::LogCapture log;
  // An unknown name still gives a usable style, one without a name, and logs a warning instead of
  // failing.
  EXPECT_EQ(GUI::skin().GetStyle("nothing").name, "");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "Unable to find style 'nothing' in skin"));
}

TEST(Texture2D, PixelsReachWhatIsDrawnOnApplyAndKeepTheFormatsPrecision) {
  scenix::Texture2D bytes(1, 1, scenix::TextureFormat::RGBA32);
  scenix::Texture2D floats(1, 1, scenix::TextureFormat::RGBAFloat);
  const scenix::Color colour{0, 0, 0, 0.9f};
  bytes.SetPixel(0, 0, colour);
  floats.SetPixel(0, 0, colour);
  // SetPixel has already run, but what is drawn still shows the initial clear pixel until Apply is
  // called.
  EXPECT_EQ(floats.appliedPixels()[0], scenix::Color::clear);
  floats.Apply();
  bytes.Apply();
  // The float format keeps 0.9 exactly as given. With bytes, 0.9 * 255 = 229.5 is stored as 230,
  // which reads back as about 0.902.
  EXPECT_EQ(floats.appliedPixels()[0].a, 0.9f);
  EXPECT_FLOAT_EQ(bytes.appliedPixels()[0].a, 230.0f / 255.0f);
  floats.SetPixel(5, 5, scenix::Color::white);  // outside: ignored
  EXPECT_EQ(floats.GetPixel(5, 5), colour);     // read as the nearest edge pixel
  EXPECT_THROW(scenix::Texture2D(0, 1), std::invalid_argument);
}

TEST(Profiler, ResidentAndPeakMemoryComeFromTheProcess) {
  const std::int64_t before = scenix::Profiler::usedHeapSizeLong();
  ASSERT_GT(before, 0);
  // 64 MiB, large enough to stand out from the process's other memory changes between the two
  // readings.
  constexpr size_t kBlock = 64u << 20;
  std::vector<char> block(kBlock, 1);  // touched, so resident
  const std::int64_t during = scenix::Profiler::usedHeapSizeLong();
  // Only half the block, 32 MiB, has to show up, because other pages of the process may come and
  // go in the meantime.
  EXPECT_GT(during - before, static_cast<std::int64_t>(kBlock / 2)) << block[kBlock - 1];
  // The peak can never be lower than a reading already taken.
  EXPECT_GE(scenix::Profiler::maxUsedMemory(), during);
  EXPECT_EQ(scenix::Profiler::GetAllocatedMemoryForGraphicsDriver(), 0);
}

TEST(Profiler, TheScriptHeapReadsFromItsSourceAndZeroWithoutOne) {
  // Relies on no source being installed yet. The source outlives a single test, so it is removed
  // again at the end.
  EXPECT_EQ(scenix::Profiler::GetMonoUsedSizeLong(), 0);
  scenix::Profiler::SetScriptHeapSource([] { return std::int64_t{123456}; });
  EXPECT_EQ(scenix::Profiler::GetMonoUsedSizeLong(), 123456);
  // The used size and the heap size both come from the one installed source.
  EXPECT_EQ(scenix::Profiler::GetMonoHeapSizeLong(), 123456);
  scenix::Profiler::SetScriptHeapSource(nullptr);
  EXPECT_EQ(scenix::Profiler::GetMonoUsedSizeLong(), 0);
}

}  // namespace
