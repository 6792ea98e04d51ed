#pragma once
// The Lua faces of the overlays; the script host registers them after the engine's classes.

namespace gflua {
class Env;
}

namespace GF {

void BindDiagnostics(gflua::Env& env);

}  // namespace GF
