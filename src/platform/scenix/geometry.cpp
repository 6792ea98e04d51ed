/*
 * Answers overlap, containment and ray queries on axis-aligned boxes, and translates between layer
 * names, layer numbers and bit masks. Boxes are stored as centre and half size, so the queries
 * first derive the min and max corners, and growing a box goes back through SetMinMax. The layer
 * functions share one process-wide table of 32 names, so a name set through SetLayerName is seen
 * by every later lookup.
 */
#include "scenix/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "scenix/log.h"

namespace scenix {

// With min 2 and max 6 on an axis, extents become 2 and center 4. Extents go negative if min
// exceeds max, and Contains then rejects every point, so callers must pass ordered corners.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

bool Bounds::Contains(const Vector3& p) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes overlap when their ranges overlap on all three axes. The comparisons are inclusive, so
// boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
  const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
  return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

// Narrows the range [enter, exit] axis by axis. For a box spanning 2 to 4 on x and a ray from the
// origin along +x, x gives 2 to 4; y and z only need the origin to lie between the faces, and
// distance is 2. Starting enter at 0 rejects boxes behind the origin. On a miss distance is left
// untouched.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  const std::array<float, 3> origin{ray.origin.x, ray.origin.y, ray.origin.z};
  const std::array<float, 3> dir{ray.direction.x, ray.direction.y, ray.direction.z};
  const std::array<float, 3> lo{min().x, min().y, min().z};
  const std::array<float, 3> hi{max().x, max().y, max().z};
  float enter = 0.0f;
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so dividing would give infinities or NaN;
    // it can only hit if it already lies between them.
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / dir[axis];
    float t1 = (hi[axis] - origin[axis]) / dir[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min());
  Encapsulate(other.max());
}

namespace {

std::array<std::string, 32>& LayerNames() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them, layer 3 at start-up. If two layers share a name, the lower number wins.
  if (name.empty()) return -1;
  const auto& names = LayerNames();
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return "";
  return LayerNames()[static_cast<size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer > 31) {
    Log::Error("LayerMask.SetLayerName: layer {0} is outside 0..31", layer);
    return false;
  }
  LayerNames()[static_cast<size_t>(layer)] = name;
  return true;
}

// With the initial names, {"Default", "UI"} gives bits 0 and 5, so 33. Unknown names add nothing.
// The mask is built unsigned so that layer 31 can be shifted in; the returned int is then
// negative.
int LayerMask::GetMask(std::initializer_list<std::string> names) {
  unsigned mask = 0;
  for (const auto& name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace scenix
