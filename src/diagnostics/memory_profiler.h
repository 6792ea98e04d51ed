#pragma once
// MemoryProfiler: a development aid drawn on the overlay. A toggle button at (40, 160) opens and closes
// a panel of the engine's memory statistics (scenix/profiler.h says where each figure comes from).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scenix/component.h"
#include "scenix/gui_style.h"
#include "scenix/texture2d.h"

// One reading of the statistics the panel shows.
struct MemoryStatistics {
  bool supported = false;
  bool enabled = false;
  bool enableBinaryLog = false;
  std::string logFile;
  bool enableAllocationCallstacks = false;
  int areaCount = 0;
  std::int64_t maxUsedMemory = 0;
  std::int64_t monoUsedSize = 0;
  std::int64_t monoHeapSize = 0;
  std::int64_t usedHeapSize = 0;
  std::int64_t totalAllocatedMemory = 0;
  std::int64_t totalReservedMemory = 0;
  std::int64_t totalUnusedReservedMemory = 0;
  std::int64_t allocatedMemoryForGraphicsDriver = 0;
  std::int64_t tempAllocatorSize = 0;

  // The engine's figures now.
  static MemoryStatistics Read();
};

class MemoryProfiler : public scenix::MonoBehaviour {
 public:
  static constexpr const char* kOpenCaption = "开启内存分析";
  static constexpr const char* kCloseCaption = "关闭内存分析";

  // A byte count as text: "{0} Bytes" below 1024, then "{0:F2} KB" ... "{0:F2} EB", the count divided
  // in single precision; the decimal separator is the process's numeric locale's ("." in the C locale).
  static std::string GetByteLengthString(std::int64_t byteLength);
  // The panel's rows (title, value) for one reading, in the order they are shown.
  static std::vector<std::pair<std::string, std::string>> PanelRows(const MemoryStatistics& statistics);

  void OnEnable() override;
  void OnGUI() override;
  // One row of the panel: the title on the left, the value on the right.
  void DrawItem(const std::string& title, const std::string& value);

  int gui_width = 0;
  int gui_height = 0;
  int gui_top = 240;
  int gui_left = 40;
  bool _isOpenGM = false;
  std::string _gmBtnName = kOpenCaption;
  std::shared_ptr<scenix::Texture2D> _texBackground;
  std::optional<scenix::GUIStyle> _guiStyle;

 private:
  void DrawPanel();
};
