#pragma once
// Answers the engine's atlas requests (sprites whose atlas is not packed with them) by loading the atlas
// "Atlas/<name>" through the resource facade: at once, or through the asset load queue for names that
// begin with "Async". Each answer keeps its cache reference, so a supplied atlas stays loaded until its
// bundle is unloaded by force or everything is disposed.

#include <functional>
#include <memory>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/component.h"

class SpriteAtlasMgr : public scenix::MonoBehaviour {
 public:
  static constexpr const char* atlasPath = "Atlas";
  using AtlasAction = std::function<void(const std::shared_ptr<scenix::SpriteAtlas>&)>;

  // Subscribes to the engine's atlas requests (once).
  void Init();
  void OnAtlasRequested(const std::string& atlasName, AtlasAction action);

  void OnDestroy() override;

 private:
  int _subscription = 0;
};
