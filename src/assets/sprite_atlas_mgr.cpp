/*
 * Bridges the engine's atlas requests to the resource facade. Init subscribes, each request
 * reaches OnAtlasRequested, and the atlas goes back through the action that came with it.
 * OnDestroy ends the subscription, whose id doubles as the subscribed flag, with 0 for none.
 */
#include "assets/sprite_atlas_mgr.h"

#include "assets/resource_manager.h"
#include "scenix/log.h"
#include "scenix/sprite_atlas_manager.h"

namespace {

// Gives null both for a failed load and for an asset of another type.
std::shared_ptr<scenix::SpriteAtlas> AsAtlas(const std::shared_ptr<scenix::Object>& object) {
  return std::dynamic_pointer_cast<scenix::SpriteAtlas>(object);
}

}  // namespace

void SpriteAtlasMgr::Init() {
  // A second subscription would overwrite the first id, which could then no longer be
  // unsubscribed.
  if (_subscription != 0) return;
  // Weak: a provider torn down without its destroy hook must not be called.
  std::weak_ptr<SpriteAtlasMgr> self = std::static_pointer_cast<SpriteAtlasMgr>(shared_from_this());
  _subscription = scenix::SpriteAtlasManager::Subscribe(
      [self](const std::string& atlasName, const scenix::SpriteAtlasManager::Answer& action) {
        auto provider = self.lock();
        if (scenix::IsAlive(provider)) provider->OnAtlasRequested(atlasName, action);
      });
}

void SpriteAtlasMgr::OnAtlasRequested(const std::string& atlasName, AtlasAction action) {
  const std::string path = std::string(atlasPath) + "/" + atlasName;
  if (atlasName.starts_with("Async")) {
    scenix::Log::Info("OnAtlasRequested Async: {0}", path);
    GF::Resource::ResourceManager::LoadAssetAsync(path, [action](const std::shared_ptr<scenix::Object>& object) {
      // A failed load is answered too, with null.
      if (action) action(AsAtlas(object));
    });
    return;
  }
  scenix::Log::Info("OnAtlasRequested: {0}", path);
  auto atlas = AsAtlas(GF::Resource::ResourceManager::LoadAsset(path));
  if (action) action(atlas);
}

void SpriteAtlasMgr::OnDestroy() {
  if (_subscription != 0) scenix::SpriteAtlasManager::Unsubscribe(_subscription);
  // Back at 0, a later Init can subscribe again.
  _subscription = 0;
}
