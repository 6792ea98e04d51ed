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

// Carries a null object on as a null transform, so that Child and Peer can answer nil through
// their own test; calling transform() on a null pointer here would be undefined. The destroyed
// test is also left to them, and they make it on the transform.
const Transform* TransformOf(const GameObject* go) { return go ? &go->transform() : nullptr; }

bool IsSceneNode(gflua::StackValue value) {
  // The Lua type is tested first, so the conversion check is only asked about userdata: nil,
  // numbers, strings and tables are false without reaching it.
  return value.Type() == LUA_TUSERDATA && gflua::Convert<std::shared_ptr<GameObject>>::Is(value.State(), value.Index());
}

// Serves the "Get" overload whose first argument is a component, and picks the C++ overload by the
// component's dynamic type. The choice decides what a wrong path does: with no "Icon" below the
// node, a transform yields nil, while another component, such as a SpriteRenderer, raises an
// error.
std::shared_ptr<Component> GetFromComponent(const Component& go, const std::string& subnode, gflua::StackValue type) {
  // A transform is the scene-object form: it tolerates a missing descendant.
  if (const auto* t = dynamic_cast<const Transform*>(&go)) {
    // Taking the address selects the overload for a GameObject pointer, which returns null for a
    // missing node instead of throwing.
    return ScenixUtils::Get(&t->gameObject(), subnode, ComponentTypeArg(type));
  }
  // Passing the component by reference selects the throwing overload, which names the path and the
  // component in its message.
  return ScenixUtils::Get(go, subnode, ComponentTypeArg(type));
}

}  // namespace

// Functions whose C++ signature already suits Lua are bound directly; lambdas adapt those that
// need a transform taken from an object, or a type argument turned into a type name. "Get", "Add",
// "Child" and "Peer" are each registered twice, and the two forms differ in their first argument:
// a GameObject pointer, which may be nil, or a component or transform reference, which must be
// present. Keep that difference when adding a form, or a nil first argument loses its quiet nil
// result. FindType, FirstOf and AllInChildren are not bound, as they work with the C++ type
// descriptor.
void BindScenixUtils(gflua::Env& env) {
  using U = ScenixUtils;
  // The text after each function is its help for script authors: the arguments, with those that
  // may be nil or left out in square brackets, then the result after the arrow. It has to be
  // changed along with the behaviour. For CustomDataPath, the getter lambda returns a copy of the
  // string, while the setter assigns through the reference that CustomDataPath() returns, so a new
  // folder set by a script is also what C++ callers of that function see from then on.
  env.Class<ScenixUtils>("GF.Utils.ScenixUtils")
      .StaticProperty(
          "CustomDataPath", [] { return U::CustomDataPath(); }, [](std::string path) { U::CustomDataPath() = path; },
          "the folder of the \"CustomData\" store (<persistent data>/CustomData)")
      .Static("MonoGc", &U::MonoGc,
          "hands the host's freed memory back to the system and logs the time taken (the Lua heap is not "
          "collected: use collectgarbage)")
      .Static("ResourcesUnloadUnusedAssets", &U::ResourcesUnloadUnusedAssets,
          "asks the engine to unload the assets nothing references and logs the time the request took")
      .Static("QuitGame", &U::QuitGame, "asks the application to quit after the current frame")
      .Static("CleanPlayerData", &U::CleanPlayerData, "deletes every key of the stored preferences")
      .Static("GetPlayerData", &U::GetPlayerData,
          "key, defaultValue -> string  the stored text preference of key, or defaultValue when it is not set")
      .Static("SetPlayerData", &U::SetPlayerData,
          "key, value  stores a text preference (written to disk at quit or PlayerPrefs.Save)")
      .Static("GetCustomData", &U::GetCustomData,
          "key [, defaultValue] -> string  the bytes of the file key of the \"CustomData\" store, or "
          "defaultValue; raises an error without either, or for a key that is not a plain file name")
      .Static("SetCustomData", &U::SetCustomData,
          "key [, value]  creates or replaces the file key of the \"CustomData\" store with the bytes; nil "
          "leaves the stored value as it is; raises an error for a key that is not a plain file name")
      .Static("AppendAllText", &U::AppendAllText,
          "path [, text]  appends a line break and text to the file path (a plain file name) of the "
          "\"CustomData\" store, creating it; nothing for nil")
      .Static("RaycastLine", &U::RaycastLine,
          "worldPosition, direction -> RaycastHit  the first 3D physics hit of a ray from a point in a direction, of "
          "unlimited length (an empty hit when there is none)")
      .Static("PhysicsRaycast", &U::PhysicsRaycast,
          "ray -> RaycastHit  the first 3D physics hit of a ray, of unlimited length, on the default layers "
          "(an empty hit when there is none)")
      .Static("Get", [](GameObject* go, std::string subnode, gflua::StackValue type) {
        // The type arrives as a raw stack value because a script may give a bound class or its
        // name; ComponentTypeArg reduces either to the name that U::Get expects. For Get(item,
        // "Icon", "SpriteRenderer"), the node "Icon" is found below item and its first live
        // SpriteRenderer is returned. With a nil item the pointer overload returns null, which the
        // script sees as nil.
        return U::Get(go, subnode, ComponentTypeArg(type));
      },
          "[go], path [, type] -> Component  the first component of a type on the node at a slash-separated "
          "path below go (the scene node itself without a type); nil when go or the node is missing")
      .Static("Get", &GetFromComponent,
          "component, path [, type] -> Component  the same from a component's scene node; raises an error "
          "when the node is missing")
      .Static("Add", [](GameObject* go, gflua::StackValue type) { return U::Add(go, ComponentTypeArg(type)); },
          "[go [, type]] -> Component  destroys the components of a type (a bound class or its name) on go "
          "and adds a fresh one; nil for a missing go or a type that cannot be added")
      .Static(
          "Add", [](Transform& t, gflua::StackValue type) { return U::Add(&t.gameObject(), ComponentTypeArg(type)); },
          "transform [, type] -> Component  the same on a transform's scene node")
      .Static("TryAddComponent",
              [](GameObject& go, gflua::StackValue type) { return U::TryAddComponent(go, ComponentTypeArg(type)); },
          "go [, type] -> Component  the first component of a type on go, added when there is none; nil for "
          "a type that cannot be added")
      .Static("Child", [](GameObject* go, std::string subnode) { return U::Child(TransformOf(go), subnode); },
          "[go], path -> GameObject  the scene node at a slash-separated path below go; nil when go or the "
          "node is missing")
      .Static("Child", [](Transform& t, std::string subnode) { return U::Child(&t, subnode); },
          "transform, path -> GameObject  the same below a transform")
      .Static("Peer", [](GameObject* go, std::string subnode) { return U::Peer(TransformOf(go), subnode); },
          "[go], path -> GameObject  the scene node at a path below go's parent (a sibling or below one); nil "
          "when go, its parent or the node is missing")
      .Static("Peer", [](Transform& t, std::string subnode) { return U::Peer(&t, subnode); },
          "transform, path -> GameObject  the same from a transform")
      .Static("ClearChild", [](Transform* t) { U::ClearChild(t); },
          "[transform]  destroys the scene node of every child, last first; nothing for nil")
      .Static("SetObjLayer", &U::SetObjLayer,
          "[go], layer  sets the layer of a scene node and of every node below it, inactive ones too; "
          "nothing for nil or a destroyed node")
      .Static("GetLayerBynNames", &U::GetLayerBynNames,
          "layerNames -> integer  the bit mask of the named layers (names that are no layer add nothing)")
      .Static("SetObjTag", &U::SetObjTag,
          "[go], tag  sets the tag of a scene node and of every node below it; nothing for nil or a "
          "destroyed node")
      .Static("NormalizeTransform", &U::NormalizeTransform,
          "transform  sets the local scale to one, the local position to zero and the world rotation to none")
      .Static("IsSceneNode", &IsSceneNode,
          "value -> boolean  true for a scene node (GameObject), a destroyed one too; false for a component")
      .Static("IsNull", [](gflua::StackValue value) { return value.IsNull(); },
          "value -> boolean  true for nil and for a destroyed engine object; false for anything else");
}

}  // namespace GF::Utils
