// GF.Resource.ResourceManager
//
// LoadSharedBytes(filePath, extension) -> string|nil   a shared script-folder file as bytes
// LoadSharedText(filePath) -> string|nil               the same file as text
//
//   local schema = GF.Resource.ResourceManager.LoadSharedText("Proto/game.sproto")

#include "assets/assets_lua.h"
#include "assets/resource_manager.h"
#include "gflua/gflua.h"

namespace GF::Resource {

void BindResourceManager(gflua::Env& env) {
  env.Class<ResourceManager>("GF.Resource.ResourceManager")
      .Static("LoadSharedBytes",
              [](const std::string& filePath, std::optional<std::string> extension) {
                return ResourceManager::LoadSharedBytes(filePath, extension.value_or(""));
              })
      .Static("LoadSharedText", &ResourceManager::LoadSharedText);
}

}  // namespace GF::Resource
