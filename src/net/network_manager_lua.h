#pragma once
// The Lua face of NetworkManager; the script host registers it in every environment.

namespace gflua {
class Env;
}

namespace GF::Utils {

void BindNetworkManager(gflua::Env& env);

}  // namespace GF::Utils
