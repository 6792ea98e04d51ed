#pragma once
// The component the loading scene holds: when it starts it frees the old scene's assets and starts the
// load of the scene SceneManager wants, handing the operation to SceneManager.

#include <string>

#include "scenix/component.h"

namespace GF::Resource::Scenes {

class SceneLoader : public scenix::MonoBehaviour {
 protected:
  void Start() override;
};

}  // namespace GF::Resource::Scenes
