#pragma once
// The screen the game draws on, in pixels. Headless runs have no display: the size is what the run (or a
// window, when one is open) sets, 1280 x 720 until then.

namespace scenix {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  // Sizes below 1 pixel are refused with an error.
  static void SetResolution(int width, int height);
  static void ResetForTests();
};

}  // namespace scenix
