#pragma once
// Every binding of the host, registered into a new environment (LuaModule::CreateLua calls it).

namespace gflua {
class Env;
}

namespace GF {

void RegisterBindings(gflua::Env& env);

// GF.LuaModule and LuaPeerTable.
void BindLuaModule(gflua::Env& env);
// GF.ObjectDicItem, the findable-object registry.
void BindObjectDicItem(gflua::Env& env);

}  // namespace GF
