#pragma once
// The Lua faces of the networking classes; the script host registers them in every environment, after
// the engine's classes they derive from.

namespace gflua {
class Env;
}

namespace GF {

void BindSocketDriver(gflua::Env& env);

}  // namespace GF
