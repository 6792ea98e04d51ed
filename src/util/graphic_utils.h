#pragma once
// GraphicUtils: which of the engine's texture formats and features the device supports (from its
// device profile). Keeps no state.

namespace GF::Utils {

class GraphicUtils {
 public:
  GraphicUtils() = delete;

  static bool IsSupportTextrueFormat(int textrueFormat);
  // ASTC 4x4, 5x5, 6x6, 8x8 and 10x10 (formats 48 to 52), asked in that order up to the first missing.
  static bool IsSupportTextrueFormatASTC();
  static bool IsSupportGPUInstancing();
};

}  // namespace GF::Utils
