#pragma once
// The Lua faces of the outside services; the script host registers them after the engine's classes.

namespace gflua {
class Env;
}

namespace GF {

void BindServices(gflua::Env& env);

}  // namespace GF
