// The overlays' Lua faces.

#include <gtest/gtest.h>

#include <utility>

#include "diagnostics/fps.h"
#include "scenix/overlay.h"
#include "scenix/profiler.h"
#include "scenix/screen.h"
#include "script_host/lua_host_fixture.h"

namespace {

// Adds nothing to LuaHostTest and only groups these tests under their own name. Each test launches
// the library scripts first, then compares what Lua sees with the C++ side.
class DiagnosticsLuaTest : public LuaHostTest {};

TEST_F(DiagnosticsLuaTest, ScriptsFormatSizesAndReadAndClearTheFrameRate) {
  Launch("library");
  EXPECT_EQ(Eval("return MemoryProfiler.GetByteLengthString(1048576)").As<std::string>(), "1.00 MB");
  // A global, so that the later chunks can still reach the object.
  Env().DoString("fps = GF.Utils.FPS.Inst");
  Frames(1);
  EXPECT_EQ(Eval("return fps.avg").As<double>(), 50);
  Env().DoString("fps.minimum = 12; fps.maximum = 90; fps.avg = 70");
  // Reading through C++ shows that the Lua assignment reached the shared instance.
  EXPECT_EQ(GF::Utils::FPS::Inst()->minimum, 12);
  Env().DoString("fps:Clear()");
  EXPECT_EQ(Eval("return fps.minimum").As<int>(), 60);
  EXPECT_EQ(Eval("return fps.maximum").As<int>(), 0);
  // Clear also puts the average back to 50, not just the extremes; the script had set it to 70.
  EXPECT_EQ(Eval("return fps.avg").As<double>(), 50);
}

TEST_F(DiagnosticsLuaTest, TheMemoryPanelIsAddedByNameAndWrongArgumentsAreLuaErrors) {
  Launch("library");
  Env().DoString("profiler = GameObject('Profiler'):AddComponent('MemoryProfiler')");
  EXPECT_TRUE(Eval("return profiler ~= nil and profiler.gameObject.name == 'Profiler'").As<bool>());
  EXPECT_NE(ErrorFrom([&] { Env().DoString("MemoryProfiler.GetByteLengthString('x')"); }), "");
  EXPECT_NE(ErrorFrom([&] { Env().DoString("MemoryProfiler.GetByteLengthString()"); }), "");
  scenix::LogCapture log;
  EXPECT_TRUE(Eval("return GameObject('x'):AddComponent('NoSuchThing') == nil").As<bool>());
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "AddComponent asking for invalid type \"NoSuchThing\""));
}

TEST_F(DiagnosticsLuaTest, ScriptsReadTheRowsAndButtonsTheOverlayDrew) {
  Launch("library");
  Env().DoString("GameObject('Profiler'):AddComponent('MemoryProfiler')");
  Frames(1);
  EXPECT_TRUE(Eval("return Overlay.HasButton('开启内存分析')").As<bool>());
  EXPECT_EQ(Eval("return Overlay.RowTexts().Length").As<int>(), 0);
  // A click in the middle of the button, in the input source's bottom-up coordinates.
  scenix::Overlay::SetPointerSource([pressed = false]() mutable {
    // Only the first poll has the last two flags set. Were they set again, the second frame would
    // toggle the panel shut.
    const bool first = !std::exchange(pressed, true);
    // The button is at (40, 160) and measures 200 by 70, so its centre is (140, 195) from the top.
    return scenix::OverlayPointer{true, {140, static_cast<float>(scenix::Screen::height()) - 195}, first, first};
  });
  // The first frame takes the click and the second draws the open panel.
  Frames(2);
  EXPECT_TRUE(Eval("return Overlay.HasButton('关闭内存分析')").As<bool>());
  EXPECT_EQ(Eval("return Overlay.RowTexts()[0]").As<std::string>(), "Supported: True");
  EXPECT_EQ(Eval("return Overlay.RowTexts().Length").As<int>(), 14);
}

TEST_F(DiagnosticsLuaTest, TheScriptHeapOfTheLiveEnvironmentIsAMemoryStatistic) {
  Launch("library");
  const std::int64_t before = scenix::Profiler::GetMonoUsedSizeLong();
  EXPECT_GT(before, 0);
  // The table is global so that it cannot be collected before the second reading. The check asks
  // for just one byte per entry.
  Env().DoString("keep = {} for i = 1, 100000 do keep[i] = i end");
  EXPECT_GT(scenix::Profiler::GetMonoUsedSizeLong(), before + 100000);
}

}  // namespace
