// Scene objects for the scripts.
//
// Object: obj.name (read/write), obj:GetInstanceID(), Object.Destroy(obj [, delay]),
//         Object.DontDestroyOnLoad(obj)
// Component: c.gameObject, c.transform, c.tag, c:CompareTag(tag); Behaviour: b.enabled (read/write)
// GameObject: GameObject(name), GameObject.Create(name), GameObject.Find(nameOrPath),
//             GameObject.Destroy(go [, delay]), go.tag, go.layer (read/write), go.activeSelf,
//             go.activeInHierarchy, go.transform, go:SetActive(active), go:CompareTag(tag),
//             go:AddComponent(T), go:GetComponent(T) and the other lookups: engine_lua_components.cpp
// Transform: t.position, t.localPosition (Vector3, read/write), t.parent (read/write),
//            t:SetParent(parent [, worldPositionStays]), t.childCount, t:GetChild(i) (from 0),
//            t:Find("a/b")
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
#include "script_host/vector_convert.h"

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
          "name", [](const Object& o) { return o.name(); }, [](Object& o, std::string name) { o.set_name(name); })
      .Method("GetInstanceID", &Object::GetInstanceID)
      .Static("Destroy", &DestroyObject)
      .Static("DontDestroyOnLoad", &Object::DontDestroyOnLoad);
  env.Class<Component>("Component")
      .Base<Object>()
      .Property("gameObject", &Component::gameObjectPtr)
      .Property("transform", [](const Component& c) { return c.gameObjectPtr()->transformPtr(); })
      .Property("tag", [](const Component& c) { return c.tag(); })
      .Method("CompareTag", &Component::CompareTag);
  env.Class<Behaviour>("Behaviour")
      .Base<Component>()
      .Property("enabled", &Behaviour::enabled, &Behaviour::set_enabled)
      .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled);
  env.Class<scenix::MonoBehaviour>("MonoBehaviour").Base<Behaviour>();
}

void BindGameObject(gflua::Env& env) {
  env.Class<GameObject>("GameObject")
      .Base<Object>()
      .Factory(&CreateGameObject)
      .Static("Create", &CreateGameObject)
      .Static("Find", &GameObject::Find)
      .Static("Destroy", &DestroyObject)
      .Property(
          "tag", [](const GameObject& go) { return go.tag(); }, &GameObject::set_tag)
      .Property("layer", &GameObject::layer, &GameObject::set_layer)
      .Property("activeSelf", &GameObject::activeSelf)
      .Property("activeInHierarchy", &GameObject::activeInHierarchy)
      .Property("transform", [](const GameObject& go) { return go.transformPtr(); })
      .Method("SetActive", &GameObject::SetActive)
      .Method("CompareTag", &GameObject::CompareTag);
}

void BindTransform(gflua::Env& env) {
  env.Class<Transform>("Transform")
      .Base<Component>()
      .Property("position", &Transform::position, &Transform::set_position)
      .Property(
          "localPosition", [](const Transform& t) { return t.localPosition(); }, &Transform::set_localPosition)
      .Property("parent", &Transform::parent,
                [](Transform& t, const std::shared_ptr<Transform>& parent) { t.SetParent(parent, true); })
      .Method("SetParent",
              [](Transform& t, const std::shared_ptr<Transform>& parent, std::optional<bool> worldPositionStays) {
                t.SetParent(parent, worldPositionStays.value_or(true));
              })
      .Property("childCount", &Transform::childCount)
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find);
}

}  // namespace

void BindEngineObjects(gflua::Env& env) {
  BindObject(env);
  BindGameObject(env);
  BindTransform(env);
}

}  // namespace GF
