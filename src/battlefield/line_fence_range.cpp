/*
 * Keeps a fence's drawn line and its 2D edge collider in step. The points list is the shared
 * middle: it is rebuilt from the line and then handed to the collider. Nothing here follows the
 * line by itself, so SetEdgeColliderPoints has to be called again after the line changes.
 */
#include "battlefield/line_fence_range.h"

#include "physics/collider_2d.h"
#include "scenix/game_object.h"
#include "scenix/line_renderer.h"
#include "scenix/renderer.h"

namespace GF {
namespace {

// Switches the whole game object, not just the component.
void SetActiveOf(const std::shared_ptr<scenix::Component>& component, bool active) {
  if (scenix::IsAlive(component)) component->gameObject().SetActive(active);
}

}  // namespace

// Empties the list first, so the collider receives no points, and then the line itself.
void LineFenceRange::ResetPoint() {
  points.clear();
  if (scenix::IsAlive(edgeCollider2D)) edgeCollider2D->SetPoints(points);
  if (scenix::IsAlive(lineRenderer)) lineRenderer->set_positionCount(0);
}

void LineFenceRange::SetObjActive(bool active) {
  SetActiveOf(spriteRenderer, active);
  SetActiveOf(lineRenderer, active);
  SetActiveOf(edgeCollider2D, active);
}

// A line point (1, 2, 5) becomes (1, 2). Without a live line the list stays empty, and the
// collider is given that empty list.
void LineFenceRange::SetEdgeColliderPoints() {
  points.clear();
  if (scenix::IsAlive(lineRenderer)) {
    for (const scenix::Vector3& p : lineRenderer->GetPositions()) points.emplace_back(p.x, p.y);
  }
  if (scenix::IsAlive(edgeCollider2D)) edgeCollider2D->SetPoints(points);
}

}  // namespace GF
