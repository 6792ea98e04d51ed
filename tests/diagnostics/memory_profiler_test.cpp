// MemoryProfiler on the overlay: the toggle button, the panel's rows and look, the styles' lifetimes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "diagnostics/memory_profiler.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/gui.h"
#include "scenix/log.h"
#include "scenix/overlay.h"
#include "scenix/screen.h"

namespace {

using scenix::Overlay;
using scenix::OverlayElementKind;
using ::testing::ElementsAre;

// Drives the overlay without a window: Frame steps the engine by a sixtieth of a second, and Click
// aims at a button found in the last drawn frame and steps once more. A test therefore has to draw
// a frame before its first click.
class MemoryProfilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    // The resolution has to be set before the component is added, because the panel takes its size
    // from the screen when it is enabled.
    scenix::Screen::SetResolution(1080, 1920);
    // Handing over the pointer also resets it, so one click is seen by one poll only and cannot
    // toggle the panel again in the next frame.
    Overlay::SetPointerSource([this] { return std::exchange(pointer, scenix::OverlayPointer{}); });
    profiler = scenix::GameObject::Create("Profiler")->AddComponent<MemoryProfiler>();
  }
  void TearDown() override { scenix::Engine::ResetForTests(); }

  void Frame() {
    clock->Advance(1.0 / 60);
    scenix::Engine::Get().Step();
  }
  // Clicks the button with this caption in the next frame, where the last frame drew it.
  void Click(const std::string& caption) {
    const scenix::OverlayElement* button = Overlay::LastFrame().FindButton(caption);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(button, nullptr) << caption;
    const float x = button->rect.x + button->rect.width / 2;
    // Overlay rectangles count from the top and the pointer from the bottom. A button at y 160
    // with height 70 has its centre at 195, which on a screen of 1920 becomes 1725.
    const float y = static_cast<float>(scenix::Screen::height()) - (button->rect.y + button->rect.height / 2);
    pointer = {true, {x, y}, true, true};
    Frame();
  }

  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<MemoryProfiler> profiler;
  scenix::OverlayPointer pointer;
};

TEST_F(MemoryProfilerTest, EnablingPlacesThePanelBelowTheButton) {
  EXPECT_EQ(profiler->gui_top, 240);
  EXPECT_EQ(profiler->gui_left, 40);
  // The left margin of 40 is kept on both sides, giving 1000. The height is what remains below the
  // top at 240, giving 1680.
  EXPECT_EQ(profiler->gui_width, 1080 - 80);
  EXPECT_EQ(profiler->gui_height, 1920 - 240);
}

TEST_F(MemoryProfilerTest, ClosedOnlyTheButtonIsDrawn) {
  Frame();
  const scenix::OverlayFrame& frame = Overlay::LastFrame();
  ASSERT_EQ(frame.elements.size(), 1u);
  const scenix::OverlayElement& button = frame.elements[0];
  EXPECT_EQ(button.kind, OverlayElementKind::Button);
  EXPECT_EQ(button.text, "开启内存分析");
  EXPECT_EQ(button.rect, (scenix::Rect{40, 160, 200, 70}));
  EXPECT_EQ(button.style, "button");
  EXPECT_EQ(button.fontSize, 30);
}

TEST_F(MemoryProfilerTest, AClickOpensThePanelWithEveryRowAndASecondClosesIt) {
  Frame();
  Click("开启内存分析");
  EXPECT_TRUE(profiler->_isOpenGM);
  EXPECT_EQ(profiler->_gmBtnName, "关闭内存分析");
  // The click is handled during a frame, so the rows are read from the one after it.
  Frame();  // the first frame drawn open
  const scenix::OverlayFrame& frame = Overlay::LastFrame();
  std::vector<std::string> titles;
  for (const auto& row : frame.RowTexts()) {
    ASSERT_EQ(row.size(), 2u);
    titles.push_back(row[0]);
  }
  // ElementsAre fixes the order as well as the titles; the row indexes used below depend on it.
  EXPECT_THAT(titles, ElementsAre("Supported", "Enabled", "Enable Binary Log", "Enable Allocation Callstacks",
                                  "Area Count", "Max Used Memory", "Mono Used Size", "Mono Heap Size", "Used Heap Size",
                                  "Total Allocated Memory", "Total Reserved Memory", "Total Unused Reserved Memory",
                                  "Allocated Memory For Graphics Driver", "Temp Allocator Size"));
  EXPECT_EQ(frame.RowTexts()[0][1], "True");
  EXPECT_EQ(frame.RowTexts()[12][1], "0 Bytes");  // headless: no graphics driver
  const auto& area = frame.elements[0];
  const auto& group = frame.elements[1];
  EXPECT_EQ(area.rect, (scenix::Rect{40, 240, 1000, 1680}));
  EXPECT_EQ(group.rect.width, 535);
  EXPECT_EQ(group.background, profiler->_texBackground);
  for (const auto& element : frame.elements) {
    if (element.kind == OverlayElementKind::Label) {
      EXPECT_EQ(element.fontSize, 24) << element.text;
    }
  }
  // Finding the button under its new caption also shows that the changed text was drawn.
  Click("关闭内存分析");
  EXPECT_FALSE(profiler->_isOpenGM);
  EXPECT_EQ(profiler->_gmBtnName, "开启内存分析");
  Frame();
  EXPECT_EQ(Overlay::LastFrame().Count(OverlayElementKind::Row), 0);
}

TEST_F(MemoryProfilerTest, ThePanelStyleIsMadeOnceAndTheButtonStyleEachTime) {
  // Enabling the component does not make the style yet. It exists once the open panel has been
  // drawn.
  EXPECT_EQ(profiler->_guiStyle, std::nullopt);
  Frame();
  Click("开启内存分析");
  Frame();
  const auto texture = profiler->_texBackground;
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->format(), scenix::TextureFormat::RGBAFloat);
  EXPECT_EQ(texture->appliedPixels().at(0), (scenix::Color{0, 0, 0, 0.9f}));
  EXPECT_EQ(profiler->_guiStyle->name, "box");
  EXPECT_EQ(profiler->_guiStyle->normal.background, texture);
  EXPECT_NE(scenix::GUI::skin().box.normal.background, texture);  // a copy, the skin is untouched

  // The skin is changed after both styles have been used. The button must pick up the new colour
  // because it copies the skin on each draw, while the panel keeps the same texture object.
  scenix::GUI::skin().button.normal.textColor = scenix::Color::red;
  Frame();
  Frame();
  EXPECT_EQ(profiler->_texBackground, texture);
  const scenix::OverlayElement* button = Overlay::LastFrame().FindButton("关闭内存分析");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->textColor, scenix::Color::red);  // copied from the skin as it is now
  EXPECT_EQ(button->fontSize, 30);
  // The size of 30 was set on the button's copy, so the shared skin still has 0.
  EXPECT_EQ(scenix::GUI::skin().button.fontSize, 0);
}

// PanelRows works on a plain struct, so the text rules can be checked without an engine or a drawn
// frame.
TEST(MemoryProfilerRows, FlagsCountsAndSizesAreWrittenByTheirRules) {
  MemoryStatistics statistics;
  statistics.supported = true;
  statistics.enableBinaryLog = true;
  statistics.logFile = "profile.raw";
  statistics.areaCount = 14;
  statistics.maxUsedMemory = 3 * 1024 * 1024;
  statistics.monoUsedSize = 1023;
  const auto rows = MemoryProfiler::PanelRows(statistics);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0].second, "True");
  EXPECT_EQ(rows[1].second, "False");
  // The log file name is appended only while binary logging is on. With the flag off the row is a
  // bare False, although logFile is still filled in.
  EXPECT_EQ(rows[2].second, "True, profile.raw");
  EXPECT_EQ(rows[4].second, "14");
  // 3 * 1024 * 1024 bytes is exactly 3 MB, while 1023 stays one short of the first KB and is
  // written as a plain count.
  EXPECT_EQ(rows[5].second, "3.00 MB");
  EXPECT_EQ(rows[6].second, "1023 Bytes");
  statistics.enableBinaryLog = false;
  EXPECT_EQ(MemoryProfiler::PanelRows(statistics)[2].second, "False");
}

}  // namespace
