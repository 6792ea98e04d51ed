#pragma once
// The Lua faces of the assets folder's classes; the script host registers them in every environment.

namespace gflua {
class Env;
}

namespace GF::Resource {

void BindResourceManager(gflua::Env& env);

namespace Scenes {
void BindSceneManager(gflua::Env& env);
}

}  // namespace GF::Resource
