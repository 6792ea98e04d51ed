#pragma once
// LineFenceRange: a fence drawn as a line also blocks in 2D physics, its line's points handed to an edge
// collider (z dropped).

#include <memory>
#include <vector>

#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {
class EdgeCollider2D;
class LineRenderer;
class SpriteRenderer;
}  // namespace scenix

namespace GF {

class LineFenceRange final : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<scenix::SpriteRenderer> spriteRenderer;
  std::shared_ptr<scenix::LineRenderer> lineRenderer;
  std::shared_ptr<scenix::EdgeCollider2D> edgeCollider2D;
  std::vector<scenix::Vector2> points;

  void ResetPoint();
  // The game objects of the sprite renderer, the line renderer and the edge collider, in that order.
  void SetObjActive(bool active);
  void SetEdgeColliderPoints();
};

}  // namespace GF
