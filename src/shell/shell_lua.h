#pragma once
// The Lua faces of the shell's classes; the script host registers them in every environment, after
// the engine's classes they derive from.

namespace gflua {
class Env;
}

namespace GF {

void BindMain(gflua::Env& env);
void BindCoUtil(gflua::Env& env);

}  // namespace GF
