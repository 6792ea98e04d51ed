#include "util/graphic_utils.h"

#include "scenix/system_info.h"

namespace GF::Utils {
namespace {

// The engine's numbers of ASTC 4x4 .. 10x10; 12x12 (53) is not needed by the game's textures.
constexpr int kAstcFormats[] = {48, 49, 50, 51, 52};

}  // namespace

bool GraphicUtils::IsSupportTextrueFormat(int textrueFormat) {
  return scenix::SystemInfo::SupportsTextureFormat(textrueFormat);
}

bool GraphicUtils::IsSupportTextrueFormatASTC() {
  for (int format : kAstcFormats) {
    if (!IsSupportTextrueFormat(format)) return false;
  }
  return true;
}

bool GraphicUtils::IsSupportGPUInstancing() { return scenix::SystemInfo::supportsInstancing(); }

}  // namespace GF::Utils
