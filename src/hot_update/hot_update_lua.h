#pragma once
// The Lua faces of the hot update's classes; the script host registers them in every environment.

namespace gflua {
class Env;
}

namespace HotUpdate {

// HotUpdate.UpdateType, HotUpdate.Version, HotUpdate.VersionUtil and GameVersion's address builders.
void BindHotUpdate(gflua::Env& env);

}  // namespace HotUpdate
