#pragma once
// GF.LineRendererUtil: bends the line renderer on its game object into a quadratic Bezier arc from a
// fixed start to a moving target (an aiming or link line), and can step the line's texture along it
// (marching ants). Idle until a follow target is set; Clear returns it to idle and disables both it and
// its renderer.

#include <memory>

#include "scenix/asset_types.h"
#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {
class LineRenderer;
class Transform;
}  // namespace scenix

namespace GF {

class LineRendererUtil final : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<scenix::LineRenderer> _lineRenderer;
  std::shared_ptr<scenix::Transform> _targetTrans;
  scenix::Vector3 startPos;
  scenix::Vector3 endPos;
  scenix::Vector3 centerPos;
  std::shared_ptr<scenix::Material> _material;
  scenix::Vector2 _tiling;
  scenix::Vector2 _offset;
  int _mainTexProperty = 0;
  float _lineLen = 0;
  float _timeNum = 0;
  scenix::Vector3 multi{0, 1, 0};
  int nodeCount = 2;
  bool openMarchingAnts = false;
  float density = 0.5f;
  float delay = 0.03f;
  float moveSpeed = 0.04f;

  void SetStartTarget(const std::shared_ptr<scenix::Transform>& trans);
  void SetFollowTarget(const std::shared_ptr<scenix::Transform>& trans) { _targetTrans = trans; }
  void Clear();
  std::shared_ptr<scenix::LineRenderer> GetLineRenderer() const { return _lineRenderer; }
  float CalculateTotalLen() const;

  // Unclamped: t outside 0..1 extrapolates.
  static scenix::Vector3 Bezier(const scenix::Vector3& a, const scenix::Vector3& b, float t);
  static scenix::Vector3 Bezier(const scenix::Vector3& a, const scenix::Vector3& b, const scenix::Vector3& c,
                                float t);
  static scenix::Vector3 Bezier(const scenix::Vector3& a, const scenix::Vector3& b, const scenix::Vector3& c,
                                const scenix::Vector3& d, float t);

  void Awake() override;
  void Update() override;

 private:
  void SetAllPoints(const scenix::Vector3& point);
  void MarchAnts();
};

}  // namespace GF
