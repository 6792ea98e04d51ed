#pragma once
// The Lua faces of the battlefield's classes; the script host registers them in every environment.

namespace gflua {
class Env;
}

namespace GF {

// Every class below, in base-first order.
void BindBattlefield(gflua::Env& env);

namespace Utils {
void BindMathUtils(gflua::Env& env);
}

}  // namespace GF
