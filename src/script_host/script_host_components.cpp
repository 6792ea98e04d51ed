#include "script_host/script_host_components.h"

#include "scenix/component_registry.h"
#include "script_host/lua_module.h"
#include "script_host/object_dic_item.h"

namespace GF {

void RegisterScriptHostComponents() {
  using scenix::ComponentRegistry;
  ComponentRegistry::Register<ObjectDicItem, scenix::MonoBehaviour>("GF.ObjectDicItem")
      .Field("CanBeFound", &ObjectDicItem::CanBeFound, "whether the findable-object registry holds this object");
  // Bound to a script module by whoever makes it.
  ComponentRegistry::RegisterHostMade<LuaModule, scenix::MonoBehaviour>("GF.LuaModule");
}

}  // namespace GF
