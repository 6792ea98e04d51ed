#pragma once
// A polyline through its points, with widths and colours along it.

#include <vector>

#include "scenix/renderer.h"
#include "scenix/vector.h"

namespace scenix {

class LineRenderer final : public Renderer {
 public:
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones. Negative counts count as 0.
  void set_positionCount(int count);
  // Throws std::out_of_range for an index outside 0..positionCount()-1.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  // Every point at once; the count follows the list.
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& GetPositions() const { return positions_; }

 private:
  std::size_t CheckedIndex(int index) const;

  std::vector<Vector3> positions_;
};

}  // namespace scenix
