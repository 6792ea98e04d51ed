/*
 * Bends a line from a fixed start to a moving target and can scroll a texture along it. Awake
 * sizes the line and takes its material, SetStartTarget fixes the start, and Update then reshapes
 * the curve every frame while the target lives. The texture step runs after the points are
 * written, because its tiling depends on the new length.
 */
#include "battlefield/line_renderer_util.h"

#include "scenix/game_object.h"
#include "scenix/line_renderer.h"
#include "scenix/shader_property.h"
#include "scenix/time.h"

namespace GF {
namespace {

using scenix::Vector3;

}  // namespace

// The material is taken only when openMarchingAnts is already set. The tiling of 20 is a starting
// value that the first MarchAnts replaces.
void LineRendererUtil::Awake() {
  _lineRenderer = GetComponent<scenix::LineRenderer>();
  if (!_lineRenderer) return;
  _lineRenderer->set_positionCount(nodeCount + 1);
  if (!openMarchingAnts) return;
  _material = _lineRenderer->material();
  _mainTexProperty = scenix::Shader::PropertyToID("_MainTex");
  _tiling = {20, 1};
  _offset = {0, 0};
  _material->SetTextureScale(_mainTexProperty, _tiling);
  _material->SetTextureOffset(_mainTexProperty, _offset);
}

void LineRendererUtil::SetAllPoints(const Vector3& point) {
  if (!_lineRenderer) return;
  for (int i = 0; i < _lineRenderer->positionCount(); ++i) _lineRenderer->SetPosition(i, point);
}

// The start is read once and does not follow the transform later. Collapsing the line onto it
// removes the previous curve until Update draws the next.
void LineRendererUtil::SetStartTarget(const std::shared_ptr<scenix::Transform>& trans) {
  if (!scenix::IsAlive(trans)) return;
  const Vector3 at = trans->position();
  SetAllPoints(at);
  startPos = at;
}

// Disables both this component and the line renderer; SetStartTarget does not enable them again.
void LineRendererUtil::Clear() {
  _targetTrans = nullptr;
  startPos = endPos = centerPos = Vector3::zero;
  set_enabled(false);
  if (_lineRenderer) _lineRenderer->set_enabled(false);
  SetAllPoints(Vector3::zero);
}

// Adds up the straight pieces between neighbouring points: (0,0,0), (3,4,0), (3,4,2) give 5 + 2 =
// 7. Fewer than two points give 0.
float LineRendererUtil::CalculateTotalLen() const {
  if (!_lineRenderer) return 0;
  float length = 0;
  for (int i = 1; i < _lineRenderer->positionCount(); ++i)
    length += Vector3::Distance(_lineRenderer->GetPosition(i - 1), _lineRenderer->GetPosition(i));
  return length;
}

// The linear blend that the longer overloads repeat. It does not clamp t, so values outside 0 to 1
// run past the ends.
Vector3 LineRendererUtil::Bezier(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

// On one axis, 0, 10, 0 at t = 0.5 blends to 5 and 5, then 5: the curve rises only halfway to its
// control point.
Vector3 LineRendererUtil::Bezier(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
  return Bezier(Bezier(a, b, t), Bezier(b, c, t), t);
}

// Three rounds of blending: 0, 10, 10, 0 at t = 0.5 gives 5, 10, 5, then 7.5 and 7.5, then 7.5.
Vector3 LineRendererUtil::Bezier(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
  const Vector3 p1 = Bezier(a, b, t);
  const Vector3 p2 = Bezier(b, c, t);
  const Vector3 p3 = Bezier(c, d, t);
  return Bezier(Bezier(p1, p2, t), Bezier(p2, p3, t), t);
}

void LineRendererUtil::Update() {
  // A destroyed target freezes the line where it was, scrolling included.
  if (!scenix::IsAlive(_targetTrans) || !_lineRenderer) return;
  endPos = _targetTrans->position();
  for (int i = 0; i <= nodeCount; ++i) {
    // Here multi is a factor on the midpoint's own coordinates, not a distance: from (0,2,0) to
    // (8,2,0) with multi (0,1,0), the midpoint (4,2,0) becomes (4,4,0), and the curve's middle
    // lies at (4,3,0).
    centerPos = Vector3::Scale((startPos + endPos) * 0.5f, multi + Vector3::one);
    // Awake fixed the number of positions, so this check keeps writes inside the line if nodeCount
    // has changed since.
    if (i < _lineRenderer->positionCount())
      _lineRenderer->SetPosition(i, Bezier(startPos, centerPos, endPos, static_cast<float>(i) / static_cast<float>(nodeCount)));
  }
  if (openMarchingAnts) MarchAnts();
}

// Tiling follows the length, so the pattern keeps its size as the line stretches: length 7 at
// density 2 gives 14 repeats.
void LineRendererUtil::MarchAnts() {
  if (!_material) return;
  _lineLen = CalculateTotalLen();
  _tiling = {_lineLen * density, 1};
  _material->SetTextureScale(_mainTexProperty, _tiling);
  _timeNum += scenix::Time::deltaTime();
  if (_timeNum < delay) return;
  // The timer restarts from zero and drops the excess: with a delay of 0.1 and frames of 0.04, the
  // offset moves on every third frame, at 0.12.
  _timeNum = 0;
  _offset = _offset + scenix::Vector2(moveSpeed, 0);
  _material->SetTextureOffset(_mainTexProperty, _offset);
}

}  // namespace GF
