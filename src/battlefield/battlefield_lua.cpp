#include "battlefield/battlefield_lua.h"

namespace GF {

void BindBattlefield(gflua::Env& env) { Utils::BindMathUtils(env); }

}  // namespace GF
