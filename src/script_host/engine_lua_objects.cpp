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

void DestroyObject(const std::shared_ptr<Object>& object, std::optional<float> delay) {
  Object::Destroy(object, delay.value_or(0.0f));
}

std::shared_ptr<GameObject> CreateGameObject(std::optional<std::string> name) {
  return name ? GameObject::Create(std::move(*name)) : GameObject::Create();
}

void BindObject(gflua::Env& env) {
  env.Class<Object>("Object")
      .Property(
          "name", [](const Object& o) { return o.name(); }, [](Object& o, std::string name) { o.set_name(name); },
          "the object's name")
      .Method("GetInstanceID", &Object::GetInstanceID, "-> integer  the object's identity")
      .Static("Destroy", &DestroyObject, "[object [, delay]]  destroys an object, after a delay in seconds")
      .Static("DontDestroyOnLoad", &Object::DontDestroyOnLoad, "[object]  keeps an object across scene switches");
  ComponentFace<Component>(env)
      .Base<Object>()
      .Property("gameObject", &Component::gameObjectPtr, "the scene node")
      .Property("transform", [](const Component& c) { return c.gameObjectPtr()->transformPtr(); }, "the transform")
      .Property("tag", [](const Component& c) { return c.tag(); }, "the scene node's tag")
      .Method("CompareTag", &Component::CompareTag, "tag -> boolean  whether the scene node has a tag");
  ComponentFace<Behaviour>(env)
      .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled, "whether it runs and its scene node is active");
  ComponentFace<scenix::MonoBehaviour>(env);
}

void BindGameObject(gflua::Env& env) {
  env.Class<GameObject>("GameObject")
      .Base<Object>()
      .Factory(&CreateGameObject, "[name]  a new scene node")
      .Static("Create", &CreateGameObject, "[name] -> GameObject  a new scene node")
      .Static("Find", &GameObject::Find, "name -> GameObject  the first active scene node with a name")
      .Static("Destroy", &DestroyObject, "[object [, delay]]  destroys an object, after a delay in seconds")
      .Property(
          "tag", [](const GameObject& go) { return go.tag(); }, &GameObject::set_tag, "the tag")
      .Property("layer", &GameObject::layer, &GameObject::set_layer, "the layer")
      .Property("activeSelf", &GameObject::activeSelf, "whether the node itself is active")
      .Property("activeInHierarchy", &GameObject::activeInHierarchy, "whether the node and all above are active")
      .Property("transform", [](const GameObject& go) { return go.transformPtr(); }, "the transform")
      .Method("SetActive", &GameObject::SetActive, "[active]  activates or deactivates the node")
      .Method("CompareTag", &GameObject::CompareTag, "tag -> boolean  whether the node has a tag");
}

void BindTransform(gflua::Env& env) {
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
                t.SetParent(parent, worldPositionStays.value_or(true));
              }, "[parent [, worldPositionStays]]  sets the parent")
      .Property("childCount", &Transform::childCount, "the number of children")
      .Method("GetChild", &Transform::GetChild, "index -> Transform  a child by its index")
      .Method("Find", &Transform::Find, "name -> Transform  a child at a slash-separated path");
  BindTransformMotion(env);
}

}  // namespace

void BindEngineObjects(gflua::Env& env) {
  BindObject(env);
  BindGameObject(env);
  BindTransform(env);
}

}  // namespace GF
