/*
 * Registers the movement, line, HUD and math bindings in one Lua environment.
 */
#include "battlefield/battlefield_lua.h"

namespace GF {

void BindBattlefield(gflua::Env& env) {
  BindMovement(env);
  BindLines(env);
  BindHud(env);
  Utils::BindMathUtils(env);
}

}  // namespace GF
