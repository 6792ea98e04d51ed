#pragma once
// Rays, axis-aligned bounds and 32-bit layer masks.

#include "scenix/vector.h"

#include <initializer_list>
#include <string>

namespace scenix {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;  // always normalised

  Ray() = default;
  Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // Slab test; on a hit `distance` receives the distance along the ray to the entry point (0 when inside).
  bool IntersectRay(const Ray& ray, float& distance) const;
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);

  bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int value_) : value(value_) {}  // implicit, as in the engine
  constexpr operator int() const { return value; }

  // Layer names: the engine's built-in ones ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI")
  // plus any the game sets. An unknown name is layer -1; an unnamed layer's name is "".
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static bool SetLayerName(int layer, const std::string& name);
  static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace scenix
