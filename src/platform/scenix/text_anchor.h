#pragma once
// Where text sits in its box: the engine's values, shared by world text and the overlay's styles.

namespace scenix {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

}  // namespace scenix
