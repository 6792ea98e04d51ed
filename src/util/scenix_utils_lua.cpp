// GF.Utils.ScenixUtils for the scripts (all static).
//
//   local icon = GF.Utils.ScenixUtils.Get(item, "Icon", "SpriteRenderer")
//   GF.Utils.ScenixUtils.SetObjLayer(unit, 8)

#include <optional>
#include <string>
#include <vector>

#include "gflua/gflua.h"
#include "script_host/values/physics_convert.h"
#include "script_host/values/ray_convert.h"
#include "script_host/values/vector_convert.h"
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
          "CustomDataPath", [] { return U::CustomDataPath(); }, [](std::string path) { U::CustomDataPath() = path; },
          "the folder of the \"CustomData\" store")
      .Static("MonoGc", &U::MonoGc, "runs a full collection of the script heap")
      .Static("ResourcesUnloadUnusedAssets", &U::ResourcesUnloadUnusedAssets,
          "unloads engine assets nothing references")
      .Static("QuitGame", &U::QuitGame, "quits the application")
      .Static("CleanPlayerData", &U::CleanPlayerData, "deletes every stored preference")
      .Static("GetPlayerData", &U::GetPlayerData,
          "key, defaultValue -> string  a stored preference, or the default when it is not set")
      .Static("SetPlayerData", &U::SetPlayerData, "key, value  stores a preference")
      .Static("GetCustomData", &U::GetCustomData,
          "key [, defaultValue] -> string  a value of the \"CustomData\" store, or the default")
      .Static("SetCustomData", &U::SetCustomData,
          "key [, value]  stores a value in the \"CustomData\" store; nil leaves the stored value as it is")
      .Static("AppendAllText", &U::AppendAllText, "path [, text]  appends text to a file")
      .Static("RaycastLine", &U::RaycastLine,
          "worldPosition, direction -> RaycastHit  the first 3D physics hit of a ray from a point in a direction, of "
          "unlimited length (an empty hit when there is none)")
      .Static("PhysicsRaycast", &U::PhysicsRaycast, "ray -> RaycastHit  the first 3D physics hit of a ray")
      .Static("Get", [](GameObject* go, std::string subnode, gflua::StackValue type) {
        return U::Get(go, subnode, ComponentTypeArg(type));
      },
          "[go], path [, type] -> Component  the component of a type on the child at path (the scene node itself without a type)")
      .Static("Get", &GetFromComponent, "component, path [, type] -> Component  the same from a component's scene node")
      .Static("Add", [](GameObject* go, gflua::StackValue type) { return U::Add(go, ComponentTypeArg(type)); },
          "[go [, type]] -> Component  adds a component of a type (a bound class or its name)")
      .Static("Add", [](Transform& t, gflua::StackValue type) { return U::Add(&t.gameObject(), ComponentTypeArg(type)); },
          "transform [, type] -> Component  the same on a transform's scene node")
      .Static("TryAddComponent",
              [](GameObject& go, gflua::StackValue type) { return U::TryAddComponent(go, ComponentTypeArg(type)); },
          "go [, type] -> Component  the component of a type, added when missing")
      .Static("Child", [](GameObject* go, std::string subnode) { return U::Child(TransformOf(go), subnode); },
          "[go], path -> GameObject  the child scene node at a slash-separated path")
      .Static("Child", [](Transform& t, std::string subnode) { return U::Child(&t, subnode); },
          "transform, path -> GameObject  the same below a transform")
      .Static("Peer", [](GameObject* go, std::string subnode) { return U::Peer(TransformOf(go), subnode); },
          "[go], path -> GameObject  a sibling scene node at a path from the parent")
      .Static("Peer", [](Transform& t, std::string subnode) { return U::Peer(&t, subnode); },
          "transform, path -> GameObject  the same from a transform")
      .Static("ClearChild", [](Transform* t) { U::ClearChild(t); }, "[transform]  destroys every child of a transform")
      .Static("SetObjLayer", &U::SetObjLayer, "[go], layer  sets the layer of a scene node and all below it")
      .Static("GetLayerBynNames", &U::GetLayerBynNames, "layerNames -> integer  the layer mask of some layer names")
      .Static("SetObjTag", &U::SetObjTag, "[go], tag  sets the tag of a scene node")
      .Static("NormalizeTransform", &U::NormalizeTransform,
          "transform  resets a transform's local position, rotation and scale")
      .Static("IsSceneNode", &IsSceneNode,
          "value -> boolean  true for a scene node (GameObject), a destroyed one too; false for a component")
      .Static("IsNull", [](gflua::StackValue value) { return value.IsNull(); },
          "value -> boolean  true for nil and destroyed engine objects");
}

}  // namespace GF::Utils
