#pragma once
// Turns the scene's renderers, text meshes and particle systems into the frame's draw list, as the main
// camera sees them, lit by the scene's lights.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/camera_view.h"
#include "render/draw_list.h"

namespace render {

// Sorting layers by name: "Default" first, then in the order given (or first met).
class SortingLayers {
 public:
  // "Default" stays first unless the list places it.
  void Set(std::vector<std::string> names);
  int Index(const std::string& name);

 private:
  std::vector<std::string> names_{"Default"};
};

using TextureByName = std::function<std::shared_ptr<scenix::Texture>(const std::string&)>;

void GatherScene(const CameraView& view, SortingLayers& layers, const TextureByName& textures, DrawList& out);

}  // namespace render
