/*
 * Keeps a game object's local position, rotation and scale, and derives its world pose from them
 * on demand. Setters write local values and mark cached poses stale down the tree; the next read
 * through World() rebuilds them from the top. World setters first convert their argument into the
 * parent's space. SetParent() moves the object between sibling lists, then restores the old world
 * pose if asked.
 */
#include "scenix/transform.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/scene_data.h"

namespace scenix {
namespace {

// Division that leaves a zero-scaled axis at zero instead of producing infinities.
Vector3 DivideByScale(const Vector3& v, const Vector3& scale) {
  return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f,
          scale.z != 0.0f ? v.z / scale.z : 0.0f};
}

}  // namespace

Transform::~Transform() {
  // A child can outlive this transform when something else holds its game object. Its plain
  // parent_ pointer must be cleared, or later walks up the chain would read freed memory.
  for (const auto& child : children_) {
    child->transform_->parent_ = nullptr;
    child->transform_->InvalidateWorld();
  }
}

void Transform::set_localPosition(const Vector3& p) {
  local_position_ = p;
  InvalidateWorld();
}

void Transform::set_localRotation(const Quaternion& q) {
  local_rotation_ = q.normalized();
  InvalidateWorld();
}

void Transform::set_localScale(const Vector3& s) {
  local_scale_ = s;
  InvalidateWorld();
}

const Transform::WorldPose& Transform::World() const {
  if (world_valid_) return world_;
  if (parent_) {
    // Refreshing the parent first keeps the rule InvalidateWorld() relies on: a valid cache has
    // valid caches above it.
    const WorldPose& up = parent_->World();
    // TransformPoint() walks the local values of the whole chain, so a rotated object below an
    // unevenly scaled one is placed exactly, which lossyScale could not give.
    world_.position = parent_->TransformPoint(local_position_);
    world_.rotation = (up.rotation * local_rotation_).normalized();
    world_.lossyScale = Vector3::Scale(up.lossyScale, local_scale_);
  } else {
    world_.position = local_position_;
    world_.rotation = local_rotation_;
    world_.lossyScale = local_scale_;
  }
  world_valid_ = true;
  matrix_valid_ = false;
  return world_;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  // Called for its side effect: a stale pose is recomputed and clears matrix_valid_, so the test
  // below cannot accept an old matrix.
  World();
  if (matrix_valid_) return matrix_;
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), local_position_.ToGlm()) *
                          glm::mat4_cast(local_rotation_.ToGlm()) * glm::scale(glm::mat4(1.0f), local_scale_.ToGlm());
  matrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  matrix_valid_ = true;
  return matrix_;
}

// Counts only the step from valid to stale: three setter calls with no read between them add 1 at
// most.
void Transform::InvalidateWorld() {
  if (!world_valid_) return;  // stale already, and so is everything below
  world_valid_ = false;
  ++change_count_;
  for (const auto& child : children_) child->transform_->InvalidateWorld();
}

// Without the refresh, a caller that reads only this count would miss later moves, since
// InvalidateWorld() returns early on a stale cache.
std::uint64_t Transform::changeCount() const {
  World();  // from a valid cache on, every change counts
  return change_count_;
}

void Transform::DestroyNow(bool /*runHooks*/) {
  Log::Error("Destroying the transform component of \"{0}\" is not permitted; destroy the game object instead",
             name());
}

void Transform::set_position(const Vector3& p) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  InvalidateWorld();
}

void Transform::set_rotation(const Quaternion& q) {
  local_rotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
  InvalidateWorld();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  set_position(p);
  set_rotation(q);
}

std::shared_ptr<Transform> Transform::parent() const {
  return parent_ ? parent_->gameObject().transformPtr() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (parent == parent_) return;
  // IsChildOf() is true for the transform itself too. A cycle would make walks along parent_
  // endless.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("SetParent: \"{0}\" cannot become a child of itself or of its own descendant \"{1}\"", name(),
               parent->name());
    return;
  }
  if (self.IsDestroyed() || self.destroying_ ||
      (parent && (!parent->attached() || parent->IsDestroyed() || parent->gameObject().destroying_))) {
    Log::Error("SetParent: \"{0}\" or its new parent has been destroyed", name());
    return;
  }
  // Read before anything is unlinked, as these values depend on the old parent. The reads also
  // make the cache valid, so the InvalidateWorld() below is counted and reaches the children.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  // Keeps the game object alive between its removal from one list and its entry in the next.
  std::shared_ptr<GameObject> holder = self.shared();
  if (parent_) {
    parent_->children_.Remove(self);
  } else if (self.scene_) {
    self.scene_->RemoveRoot(self);
  }
  parent_ = parent;
  InvalidateWorld();
  if (parent) {
    parent->children_.Add(holder);
    const auto& scene = parent->gameObject().scene_;
    if (scene != self.scene_) self.SetSceneRecursive(scene);
  } else {
    self.scene_->AddRoot(holder);
  }

  if (worldPositionStays) {
    set_position(worldPosition);
    set_rotation(worldRotation);
    // World scale 2 under a parent of world scale 4 gives local 0.5; a parent axis of 0 gives 0.
    set_localScale(parent ? DivideByScale(worldScale, parent->lossyScale()) : worldScale);
  }
  self.RefreshActiveInHierarchy();
}

std::shared_ptr<Transform> Transform::root() const {
  const Transform* top = this;
  while (top->parent_) top = top->parent_;
  return top->gameObject().transformPtr();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

std::shared_ptr<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range(fmt::format("Transform child out of bounds: index {0} of {1}", index, childCount()));
  }
  return children_[static_cast<size_t>(index)]->transformPtr();
}

// Takes one name at a time: "a/b" looks for "a" among the children, then "b" below it, and ends
// when begin passes the path's size. Each level takes the first match that is not destroyed and
// does not go back to a later namesake if the rest fails.
std::shared_ptr<Transform> Transform::Find(const std::string& path) const {
  if (path.empty()) return nullptr;
  const Transform* current = this;
  size_t begin = 0;
  while (current && begin <= path.size()) {
    const size_t end = std::min(path.find('/', begin), path.size());
    const std::string_view part(path.data() + begin, end - begin);
    const Transform* next = nullptr;
    for (const auto& child : current->children_) {
      if (!child->IsDestroyed() && child->name() == part) {
        next = child->transform_.get();
        break;
      }
    }
    current = next;
    begin = end + 1;
  }
  return current ? current->gameObject().transformPtr() : nullptr;
}

detail::SiblingList* Transform::Siblings() const {
  if (parent_) return &parent_->children_;
  const auto& scene = gameObject().scene_;
  return scene ? &scene->roots : nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto* siblings = Siblings();
  if (!siblings) return 0;
  return static_cast<int>(siblings->IndexOf(gameObject()));
}

void Transform::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings || siblings->empty()) return;
  const auto from = static_cast<size_t>(GetSiblingIndex());
  // Among 3 siblings, 10 becomes 2 and -1 becomes 0. The empty list had to leave earlier, as
  // std::clamp needs ordered bounds.
  const auto to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings->size()) - 1));
  siblings->Move(from, to);
}

void Transform::SetAsLastSibling() {
  const auto* siblings = Siblings();
  if (siblings) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  set_position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    set_localRotation(local_rotation_ * turn);
  } else {
    set_rotation(turn * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  set_rotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion turn = Quaternion::AngleAxis(angle, axis);
  // The offset from the point is turned and added back: half a turn about Y around the origin
  // takes (1, 0, 0) to (-1, 0, 0).
  set_position(point + turn * (position() - point));
  set_rotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 view = worldPosition - position();
  if (view == Vector3::zero) return;  // no direction to look in
  set_rotation(Quaternion::LookRotation(view, worldUp));
}

// Each level scales, rotates, then shifts, from this transform up to the root. With scale 2, no
// rotation and position 10 on an axis, 3 becomes 16.
Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 result = p;
  for (const Transform* t = this; t; t = t->parent_) {
    result = t->local_position_ + t->local_rotation_ * Vector3::Scale(t->local_scale_, result);
  }
  return result;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return InverseTransformPointFromRoot(p); }

// The root's inverse applies first, this transform's last.
Vector3 Transform::InverseTransformPointFromRoot(const Vector3& p) const {
  const Vector3 above = parent_ ? parent_->InverseTransformPointFromRoot(p) : p;
  // Undoes one level in the opposite order: shift, rotation, scale. With scale 2 and position 10,
  // 16 goes back to (16 - 10) / 2 = 3.
  return DivideByScale(Quaternion::Inverse(local_rotation_) * (above - local_position_), local_scale_);
}

// Like TransformPoint() but without the positions, so moving an object does not change the result.
Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 result = v;
  for (const Transform* t = this; t; t = t->parent_) {
    result = t->local_rotation_ * Vector3::Scale(t->local_scale_, result);
  }
  return result;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const { return InverseTransformVectorFromRoot(v); }

Vector3 Transform::InverseTransformVectorFromRoot(const Vector3& v) const {
  const Vector3 above = parent_ ? parent_->InverseTransformVectorFromRoot(v) : v;
  return DivideByScale(Quaternion::Inverse(local_rotation_) * above, local_scale_);
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

}  // namespace scenix
