#pragma once
// Renderers: what a game object shows, as data the drawer reads and scripts set. Headless runs keep the
// same state; nothing here draws.
//
// Materials follow the engine's rule: sharedMaterial is the asset several renderers may use; reading
// material() gives this renderer its own copy (made once, then kept as the shared one too), so a change
// through it touches no other renderer.

#include <memory>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/color.h"
#include "scenix/component.h"

namespace scenix {

class Transform;

class Renderer : public MonoBehaviour {
 public:
  std::shared_ptr<Material> sharedMaterial;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  std::shared_ptr<Material> material();
  void set_material(std::shared_ptr<Material> value);
  // Enabled, on an object active in the hierarchy (what the drawer shows).
  bool isVisible() const { return isActiveAndEnabled(); }

 private:
  std::shared_ptr<Material> instance_;
};

// One sprite with tint and flips.
class SpriteRenderer final : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;
};

// A static mesh, named by the asset it shows.
class MeshRenderer final : public Renderer {
 public:
  std::string mesh;
};

// A mesh deformed by bones under rootBone.
class SkinnedMeshRenderer final : public Renderer {
 public:
  std::string mesh;
  std::shared_ptr<Transform> rootBone;
  bool updateWhenOffscreen = false;
};

}  // namespace scenix
