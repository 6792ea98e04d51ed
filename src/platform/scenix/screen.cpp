/*
 * Holds one process-wide screen size that starts at the defaults and changes through
 * SetResolution.
 */
#include "scenix/screen.h"

#include "scenix/log.h"

namespace scenix {
namespace {

struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};

ScreenSize& Size() {
  static ScreenSize size;
  return size;
}

}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }

void Screen::SetResolution(int width, int height) {
  // A bad size such as 0 x 720 is logged and the previous size stays in force.
  if (width < 1 || height < 1) {
    Log::Error("Screen.SetResolution: {0} x {1} is not a screen size", width, height);
    return;
  }
  Size() = {width, height};
}

// The empty braces bring back the member defaults.
void Screen::ResetForTests() { Size() = {}; }

}  // namespace scenix
