#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy. Left-handed, Y up, Z
// forward, angles in degrees (the engine's conventions). World values are cached and recomputed only
// after this transform, an ancestor or its place in the hierarchy changed; changeCount() tells readers
// (physics, the drawer) whether anything moved since they last looked.

#include <glm/mat4x4.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenix/component.h"
#include "scenix/math.h"
#include "scenix/sibling_list.h"

namespace scenix {

enum class Space { World, Self };

class Transform final : public Component {
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit Transform(Key) {}
  ~Transform() override;

  const Vector3& localPosition() const { return local_position_; }
  void set_localPosition(const Vector3& p);
  const Quaternion& localRotation() const { return local_rotation_; }
  void set_localRotation(const Quaternion& q);
  const Vector3& localScale() const { return local_scale_; }
  void set_localScale(const Vector3& s);
  Vector3 localEulerAngles() const { return local_rotation_.eulerAngles(); }
  void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }

  Vector3 position() const { return World().position; }
  void set_position(const Vector3& p);
  Quaternion rotation() const { return World().rotation; }
  void set_rotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  // The product of the scales up the chain (exact when no parent is rotated against a non-uniform scale).
  Vector3 lossyScale() const { return World().lossyScale; }

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }

  std::shared_ptr<Transform> parent() const;
  // Null makes it a root of its scene. With worldPositionStays the world position, rotation and (as far
  // as possible) scale are kept; otherwise the local values are. Parenting under itself or a descendant
  // is refused with an error.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true) {
    SetParent(parent.get(), worldPositionStays);
  }
  std::shared_ptr<Transform> root() const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws std::out_of_range for an index outside 0..childCount()-1.
  std::shared_ptr<Transform> GetChild(int index) const;
  // A descendant by path of child names ("a/b"); null when there is none.
  std::shared_ptr<Transform> Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;
  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  // Grows whenever the world pose may have changed: this transform's local values, an ancestor's, or its
  // parent. Two equal readings mean the world values in between are the same.
  std::uint64_t changeCount() const;

 private:
  friend class GameObject;

  // A transform goes only with its game object.
  void DestroyNow(bool runHooks) override;

  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 lossyScale;
  };

  // The cached world values, recomputed when stale. A valid cache implies valid caches up the chain, so
  // an invalidation can stop at the first child that is stale already.
  const WorldPose& World() const;
  void InvalidateWorld();
  Vector3 InverseTransformPointFromRoot(const Vector3& p) const;
  Vector3 InverseTransformVectorFromRoot(const Vector3& v) const;
  // The parent's children, or the scene's roots for a root; null for a detached transform.
  detail::SiblingList* Siblings() const;

  // What a frame reads and writes comes first and together (the cache test beside the cached values), so
  // that moving or reading a transform touches as few cache lines as it can.
  mutable bool world_valid_ = false;
  mutable bool matrix_valid_ = false;
  mutable WorldPose world_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::one;
  Transform* parent_ = nullptr;
  mutable std::uint64_t change_count_ = 0;
  detail::SiblingList children_;
  mutable glm::mat4 matrix_{1.0f};  // computed apart, on demand: few readers want it
};

}  // namespace scenix
