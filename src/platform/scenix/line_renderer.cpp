/*
 * Stores the points of a line; reads and writes of single points go through one bounds check, so
 * positionCount must be raised before SetPosition can fill a new index.
 */
#include "scenix/line_renderer.h"

#include <stdexcept>
#include <string>

namespace scenix {

void LineRenderer::set_positionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }

// With no points, every index throws.
std::size_t LineRenderer::CheckedIndex(int index) const {
  if (index < 0 || index >= positionCount())
    throw std::out_of_range("LineRenderer: index " + std::to_string(index) + " is out of bounds (positionCount " +
                            std::to_string(positionCount()) + ")");
  return static_cast<std::size_t>(index);
}

Vector3 LineRenderer::GetPosition(int index) const { return positions_[CheckedIndex(index)]; }

void LineRenderer::SetPosition(int index, const Vector3& position) { positions_[CheckedIndex(index)] = position; }

}  // namespace scenix
