/*
 * Draws a toggle button and, while it is switched on, a panel of memory figures. OnGUI draws the
 * panel before the button, so a click that flips _isOpenGM shows its effect on the next OnGUI
 * call. DrawPanel takes a new MemoryStatistics reading on each call, has PanelRows turn it into
 * text and lays out each pair with DrawItem. OnEnable has to run before the first drawing, because
 * gui_width and gui_height start at 0.
 */
#include "diagnostics/memory_profiler.h"

#include "scenix/gui.h"
#include "scenix/profiler.h"
#include "scenix/screen.h"

namespace {

constexpr float kPanelWidth = 535;
constexpr int kLabelFontSize = 24;
constexpr int kButtonFontSize = 30;
constexpr scenix::Rect kButtonRect{40, 160, 200, 70};

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

MemoryStatistics MemoryStatistics::Read() {
  using scenix::Profiler;
  MemoryStatistics s;
  s.supported = Profiler::supported();
  s.enabled = Profiler::enabled();
  s.enableBinaryLog = Profiler::enableBinaryLog();
  s.logFile = Profiler::logFile();
  s.enableAllocationCallstacks = Profiler::enableAllocationCallstacks();
  s.areaCount = Profiler::areaCount();
  s.maxUsedMemory = Profiler::maxUsedMemory();
  s.monoUsedSize = Profiler::GetMonoUsedSizeLong();
  s.monoHeapSize = Profiler::GetMonoHeapSizeLong();
  s.usedHeapSize = Profiler::usedHeapSizeLong();
  s.totalAllocatedMemory = Profiler::GetTotalAllocatedMemoryLong();
  s.totalReservedMemory = Profiler::GetTotalReservedMemoryLong();
  s.totalUnusedReservedMemory = Profiler::GetTotalUnusedReservedMemoryLong();
  s.allocatedMemoryForGraphicsDriver = Profiler::GetAllocatedMemoryForGraphicsDriver();
  s.tempAllocatorSize = Profiler::GetTempAllocatorSize();
  return s;
}

// Works only from the reading passed in and asks the engine for nothing, so it also accepts
// made-up figures. The log file name appears only while the binary log is on.
std::vector<std::pair<std::string, std::string>> MemoryProfiler::PanelRows(const MemoryStatistics& s) {
  return {
      {"Supported", Flag(s.supported)},
      {"Enabled", Flag(s.enabled)},
      {"Enable Binary Log", s.enableBinaryLog ? "True, " + s.logFile : "False"},
      {"Enable Allocation Callstacks", Flag(s.enableAllocationCallstacks)},
      {"Area Count", std::to_string(s.areaCount)},
      {"Max Used Memory", GetByteLengthString(s.maxUsedMemory)},
      {"Mono Used Size", GetByteLengthString(s.monoUsedSize)},
      {"Mono Heap Size", GetByteLengthString(s.monoHeapSize)},
      {"Used Heap Size", GetByteLengthString(s.usedHeapSize)},
      {"Total Allocated Memory", GetByteLengthString(s.totalAllocatedMemory)},
      {"Total Reserved Memory", GetByteLengthString(s.totalReservedMemory)},
      {"Total Unused Reserved Memory", GetByteLengthString(s.totalUnusedReservedMemory)},
      {"Allocated Memory For Graphics Driver", GetByteLengthString(s.allocatedMemoryForGraphicsDriver)},
      {"Temp Allocator Size", GetByteLengthString(s.tempAllocatorSize)},
  };
}

void MemoryProfiler::OnEnable() {
  gui_top = 240;
  gui_left = 40;
  // The size is computed only on enabling, so a later change of resolution counts from the next
  // enabling. A 1920 by 1080 screen gives a height of 1080 - 240 = 840 and a width of 1920 - 2 *
  // 40 = 1840.
  gui_height = scenix::Screen::height() - gui_top;
  gui_width = scenix::Screen::width() - 2 * gui_left;
}

void MemoryProfiler::OnGUI() {
  if (_isOpenGM) DrawPanel();
  // The font size is set on a local style, which leaves the skin's own button style as it was.
  scenix::GUIStyle buttonStyle = scenix::GUI::skin().button;
  buttonStyle.fontSize = kButtonFontSize;
  if (scenix::GUI::Button(kButtonRect, _gmBtnName, buttonStyle)) {
    _isOpenGM = !_isOpenGM;
    _gmBtnName = _isOpenGM ? kCloseCaption : kOpenCaption;
  }
}

void MemoryProfiler::DrawPanel() {
  using scenix::GUILayout;
  // Built on the first drawing and then kept; the filled optional marks both the style and its
  // texture as ready.
  if (!_guiStyle) {
    _texBackground = std::make_shared<scenix::Texture2D>(1, 1, scenix::TextureFormat::RGBAFloat, false);
    _texBackground->SetPixel(0, 0, {0, 0, 0, 0.9f});
    _texBackground->Apply();
    _guiStyle = scenix::GUI::skin().GetStyle("box");
    _guiStyle->normal.background = _texBackground;
  }
  // Set on the skin itself because DrawItem's labels pass no style of their own; it has to come
  // before the rows.
  scenix::GUI::skin().label.fontSize = kLabelFontSize;
  GUILayout::BeginArea({static_cast<float>(gui_left), static_cast<float>(gui_top), static_cast<float>(gui_width),
                        static_cast<float>(gui_height)});
  GUILayout::BeginVertical(*_guiStyle, {GUILayout::Width(kPanelWidth)});
  for (const auto& [title, value] : PanelRows(MemoryStatistics::Read())) DrawItem(title, value);
  // The groups close in the reverse order of their opening: the vertical group first, then the
  // area around it.
  GUILayout::EndVertical();
  GUILayout::EndArea();
}

void MemoryProfiler::DrawItem(const std::string& title, const std::string& value) {
  scenix::GUILayout::BeginHorizontal();
  scenix::GUILayout::Label(title);
  scenix::GUILayout::FlexibleSpace();
  scenix::GUILayout::Label(value);
  scenix::GUILayout::EndHorizontal();
}
