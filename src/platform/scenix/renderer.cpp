/*
 * Gives a renderer its own material copy on first read and hands out that copy until another
 * material is set.
 */
#include "scenix/renderer.h"

namespace scenix {

std::shared_ptr<Material> Renderer::material() {
  // A sharedMaterial assigned directly no longer equals instance_, so the next read clones the new
  // one.
  if (!IsAlive(instance_) || sharedMaterial != instance_) {
    instance_ = IsAlive(sharedMaterial) ? sharedMaterial->CloneInstance() : std::make_shared<Material>();
    sharedMaterial = instance_;
  }
  return instance_;
}

void Renderer::set_material(std::shared_ptr<Material> value) {
  sharedMaterial = value;
  instance_ = std::move(value);
}

}  // namespace scenix
