// PaneManager.PlaySound: UI sounds go to the Lua sound manager.

#include "files/errors.h"
#include "ui/pane_manager.h"
#include "ui/pane_utils.h"

namespace GF::Resource::UI {

void PaneManager::PlaySound(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale) {
  gflua::Env* env = CurrentLuaEnv ? CurrentLuaEnv() : nullptr;
  if (env == nullptr) throw Error("PaneManager.PlaySound: there is no Lua environment");
  const auto global = env->GetGlobal<gflua::Value>("SoundManager");
  if (const gflua::Ref* table = global.AsRef(); table != nullptr && table->IsTable())
    soundManagerTable = std::make_shared<LuaPeerTable>(*table);
  // A manager made in an environment that has since been disposed (a re-entry) is made again.
  if (soundManagerTable && soundManagerTable->IsDisposed()) soundManagerTable = nullptr;
  if (!soundManagerTable) soundManagerTable = PaneUtils::CallCreatePeerTable("Resources.Sound.SoundManager", nullptr);
  soundManagerTable->Call("PlayOneShotSound", soundManagerTable->GetTable(), clip, volumeScale);
}

}  // namespace GF::Resource::UI
