// Scene objects for the scripts.
//
//   local go = GameObject("Hero")
//   go.transform.position = Vector3(1, 2, 0)
//   Object.Destroy(go)          -- CoreExtend.IsNull(go) is true once it is torn down

#include <memory>
#include <optional>
#include <string>

#include "scenix/game_object.h"
#include "scenix/transform.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::Behaviour;
using scenix::Component;
using scenix::GameObject;
using scenix::Object;
using scenix::Transform;

// Shared by Object.Destroy and GameObject.Destroy, so the two cannot drift apart. It takes the
// base Object type, which lets one function serve scene nodes and components alike.
void DestroyObject(const std::shared_ptr<Object>& object, std::optional<float> delay) {
  // An omitted delay is passed as 0. The pointer is taken by const reference and is not reset
  // here, so the script's variable still refers to the object afterwards; scripts test it with
  // CoreExtend.IsNull instead of comparing it with nil.
  Object::Destroy(object, delay.value_or(0.0f));
}

// Serves both GameObject(name) and GameObject.Create(name). Whether a name was given decides which
// overload runs, so the default name stays the business of GameObject::Create().
std::shared_ptr<GameObject> CreateGameObject(std::optional<std::string> name) {
  return name ? GameObject::Create(std::move(*name)) : GameObject::Create();
}

// Binds the chain from Object through Component and Behaviour to MonoBehaviour, each base ahead of
// what derives from it.
void BindObject(gflua::Env& env) {
  env.Class<Object>("Object")
      .Property(
          "name", [](const Object& o) { return o.name(); }, [](Object& o, std::string name) { o.set_name(name); },
          "the object's name")
      .Method("GetInstanceID", &Object::GetInstanceID, "-> integer  a number unique to the object for the run")
      .Static("Destroy", &DestroyObject, "[object [, delay]]  the same as Object.Destroy")
      .Static("DontDestroyOnLoad", &Object::DontDestroyOnLoad, "[object]  moves a scene node (or a component's node) with its root into the scene kept across "
          "scene loads; nothing for nil");
  // transform and tag belong to the scene node, not to the component, so two components on one
  // node give the same answers. tag has no setter here; a script changes it through
  // gameObject.tag.
  ComponentFace<Component>(env)
      .Base<Object>()
      .Property("gameObject", &Component::gameObjectPtr, "the scene node")
      .Property("transform", [](const Component& c) { return c.gameObjectPtr()->transformPtr(); }, "the transform")
      .Property("tag", [](const Component& c) { return c.tag(); }, "the scene node's tag")
      .Method("CompareTag", &Component::CompareTag, "tag -> boolean  whether the component's scene node has exactly that tag");
  ComponentFace<Behaviour>(env)
      .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled, "whether it runs and its scene node is active");
  ComponentFace<scenix::MonoBehaviour>(env);
}

// Adds the node's base class, construction and state to the GameObject class. BindComponentLookup
// opens the same class by the same name to add the component lookups, so both must keep the name
// "GameObject".
void BindGameObject(gflua::Env& env) {
  // activeSelf is the node's own switch and activeInHierarchy also counts its ancestors: an active
  // child under an inactive parent reads true for the first and false for the second. Both are
  // read-only, and SetActive is the way to change the switch.
  env.Class<GameObject>("GameObject")
      .Base<Object>()
      .Factory(&CreateGameObject, "[name]  a new scene node")
      .Static("Create", &CreateGameObject, "[name] -> GameObject  the same as GameObject(name)")
      .Static("Find", &GameObject::Find, "name -> GameObject  the first active scene node with that name, or at that slash-separated path; nil when "
          "there is none")
      .Static("Destroy", &DestroyObject, "[object [, delay]]  the same as Object.Destroy")
      .Property(
          "tag", [](const GameObject& go) { return go.tag(); }, &GameObject::set_tag, "the tag")
      .Property("layer", &GameObject::layer, &GameObject::set_layer, "the layer")
      .Property("activeSelf", &GameObject::activeSelf, "whether the node itself is active")
      .Property("activeInHierarchy", &GameObject::activeInHierarchy, "whether the node and all above are active")
      .Property("transform", [](const GameObject& go) { return go.transformPtr(); }, "the transform")
      .Method("SetActive", &GameObject::SetActive, "[active]  activates or deactivates the node (its components below get enable or disable)")
      .Method("CompareTag", &GameObject::CompareTag, "tag -> boolean  whether the node has exactly that tag");
}

void BindTransform(gflua::Env& env) {
  // Assigning parent is the same as SetParent(parent, true), so the node stays where it is in the
  // world. A root node at (5, 0, 0) put under an unrotated, unscaled parent at (2, 0, 0) ends with
  // a localPosition of (3, 0, 0).
  ComponentFace<Transform>(env)
      .Property("position", &Transform::position, &Transform::set_position, "the world position")
      .Property(
          "localPosition", [](const Transform& t) { return t.localPosition(); }, &Transform::set_localPosition,
          "the position relative to the parent")
      .Property("parent", &Transform::parent,
                [](Transform& t, const std::shared_ptr<Transform>& parent) { t.SetParent(parent, true); },
          "the parent transform")
      .Method("SetParent",
              [](Transform& t, const std::shared_ptr<Transform>& parent, std::optional<bool> worldPositionStays) {
                // The default must stay true to match assignment to the parent property; otherwise
                // t.parent = p and t:SetParent(p) would place the node differently.
                t.SetParent(parent, worldPositionStays.value_or(true));
              }, "[parent [, worldPositionStays]]  sets the parent (nil: the scene root), keeping the world position "
                  "unless worldPositionStays is false")
      .Property("childCount", &Transform::childCount, "the number of children")
      .Method("GetChild", &Transform::GetChild, "index -> Transform  the child at an index from 0; raises an error outside 0..childCount-1")
      .Method("Find", &Transform::Find, "name -> Transform  the descendant at a slash-separated path of child names; nil when there is none");
  // Further transform bindings are registered by this call, so BindTransform is the one place that
  // has to be called for the whole class.
  BindTransformMotion(env);
}

}  // namespace

// Entry point for the scene object bindings. Object and Component are registered first because
// GameObject and the transform build on them.
void BindEngineObjects(gflua::Env& env) {
  BindObject(env);
  BindGameObject(env);
  BindTransform(env);
}

}  // namespace GF
