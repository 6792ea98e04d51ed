// GF.Utils.ScenixUtils for the scripts (all static).
//
// Component types are bound classes or their names (SpriteRenderer or "SpriteRenderer").
// MonoGc(), ResourcesUnloadUnusedAssets(), QuitGame()
// CleanPlayerData(), GetPlayerData(key, default) -> string, SetPlayerData(key, value)
// CustomDataPath (read/write), GetCustomData(key [, default]) -> bytes, SetCustomData(key, bytes),
//   AppendAllText(key, text)
// RaycastLine(worldPosition, direction) / PhysicsRaycast(ray) -> RaycastHit (collider nil when nothing is hit)
// Get(go | transform | component, subnode, typeName) -> component or nil; Add(go | transform, typeName),
//   TryAddComponent(go, typeName)
// Child(go | transform, subnode) / Peer(go | transform, subnode) -> scene object or nil, ClearChild(transform)
// SetObjLayer(go, layer), GetLayerBynNames({names}) -> mask, SetObjTag(go, tag), NormalizeTransform(t)
// IsSceneNode(value), IsNull(value)
//
//   local icon = GF.Utils.ScenixUtils.Get(item, "Icon", "SpriteRenderer")
//   GF.Utils.ScenixUtils.SetObjLayer(unit, 8)

#include <optional>
#include <string>
#include <vector>

#include "gflua/gflua.h"
#include "script_host/physics_convert.h"
#include "script_host/ray_convert.h"
#include "script_host/vector_convert.h"
#include "util/component_type_arg.h"
#include "util/scenix_utils.h"
#include "util/util_lua.h"

namespace GF::Utils {
namespace {

using scenix::Component;
using scenix::GameObject;
using scenix::Transform;

const Transform* TransformOf(const GameObject* go) { return go ? &go->transform() : nullptr; }

bool IsSceneNode(gflua::StackValue value) {
  return value.Type() == LUA_TUSERDATA && gflua::Convert<std::shared_ptr<GameObject>>::Is(value.State(), value.Index());
}

std::shared_ptr<Component> GetFromComponent(const Component& go, const std::string& subnode, gflua::StackValue type) {
  // A transform is the scene-object form: it tolerates a missing descendant.
  if (const auto* t = dynamic_cast<const Transform*>(&go)) {
    return ScenixUtils::Get(&t->gameObject(), subnode, ComponentTypeArg(type));
  }
  return ScenixUtils::Get(go, subnode, ComponentTypeArg(type));
}

}  // namespace

void BindScenixUtils(gflua::Env& env) {
  using U = ScenixUtils;
  env.Class<ScenixUtils>("GF.Utils.ScenixUtils")
      .StaticProperty(
          "CustomDataPath", [] { return U::CustomDataPath(); }, [](std::string path) { U::CustomDataPath() = path; })
      .Static("MonoGc", &U::MonoGc)
      .Static("ResourcesUnloadUnusedAssets", &U::ResourcesUnloadUnusedAssets)
      .Static("QuitGame", &U::QuitGame)
      .Static("CleanPlayerData", &U::CleanPlayerData)
      .Static("GetPlayerData", &U::GetPlayerData)
      .Static("SetPlayerData", &U::SetPlayerData)
      .Static("GetCustomData", &U::GetCustomData)
      .Static("SetCustomData", &U::SetCustomData)
      .Static("AppendAllText", &U::AppendAllText)
      .Static("RaycastLine", &U::RaycastLine)
      .Static("PhysicsRaycast", &U::PhysicsRaycast)
      .Static("Get", [](GameObject* go, std::string subnode, gflua::StackValue type) {
        return U::Get(go, subnode, ComponentTypeArg(type));
      })
      .Static("Get", &GetFromComponent)
      .Static("Add", [](GameObject* go, gflua::StackValue type) { return U::Add(go, ComponentTypeArg(type)); })
      .Static("Add", [](Transform& t, gflua::StackValue type) { return U::Add(&t.gameObject(), ComponentTypeArg(type)); })
      .Static("TryAddComponent",
              [](GameObject& go, gflua::StackValue type) { return U::TryAddComponent(go, ComponentTypeArg(type)); })
      .Static("Child", [](GameObject* go, std::string subnode) { return U::Child(TransformOf(go), subnode); })
      .Static("Child", [](Transform& t, std::string subnode) { return U::Child(&t, subnode); })
      .Static("Peer", [](GameObject* go, std::string subnode) { return U::Peer(TransformOf(go), subnode); })
      .Static("Peer", [](Transform& t, std::string subnode) { return U::Peer(&t, subnode); })
      .Static("ClearChild", [](Transform* t) { U::ClearChild(t); })
      .Static("SetObjLayer", &U::SetObjLayer)
      .Static("GetLayerBynNames", &U::GetLayerBynNames)
      .Static("SetObjTag", &U::SetObjTag)
      .Static("NormalizeTransform", &U::NormalizeTransform)
      .Static("IsSceneNode", &IsSceneNode)
      .Static("IsNull", [](gflua::StackValue value) { return value.IsNull(); });
}

}  // namespace GF::Utils
