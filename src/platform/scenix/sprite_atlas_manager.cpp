#include "scenix/sprite_atlas_manager.h"

#include <map>
#include <vector>

namespace scenix {
namespace {

struct AtlasRequests {
  std::map<int, SpriteAtlasManager::Handler> handlers;
  int nextId = 1;
  // Weak: the provider's cache decides how long an atlas lives.
  std::map<std::string, std::weak_ptr<SpriteAtlas>> supplied;
};

AtlasRequests& AtlasRequestState() {
  static AtlasRequests state;
  return state;
}

}  // namespace

int SpriteAtlasManager::Subscribe(Handler handler) {
  const int id = AtlasRequestState().nextId++;
  AtlasRequestState().handlers.emplace(id, std::move(handler));
  return id;
}

void SpriteAtlasManager::Unsubscribe(int id) { AtlasRequestState().handlers.erase(id); }

bool SpriteAtlasManager::HasSubscribers() { return !AtlasRequestState().handlers.empty(); }

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::RequestAtlas(const std::string& atlasName) {
  auto answered = std::make_shared<std::shared_ptr<SpriteAtlas>>();
  auto pending = std::make_shared<bool>(true);
  Answer action = [atlasName, answered, pending](const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!IsAlive(atlas)) return;
    AtlasRequestState().supplied[atlasName] = atlas;
    if (*pending) *answered = atlas;
  };
  // A handler may subscribe or unsubscribe; call the ones present when the request was raised.
  std::vector<Handler> handlers;
  for (const auto& [id, handler] : AtlasRequestState().handlers) handlers.push_back(handler);
  for (const auto& handler : handlers) handler(atlasName, action);
  *pending = false;
  return *answered;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::Supplied(const std::string& atlasName) {
  auto it = AtlasRequestState().supplied.find(atlasName);
  if (it == AtlasRequestState().supplied.end()) return nullptr;
  auto atlas = it->second.lock();
  return IsAlive(atlas) ? atlas : nullptr;
}

void SpriteAtlasManager::ResetForTests() { AtlasRequestState() = AtlasRequests{}; }

}  // namespace scenix
