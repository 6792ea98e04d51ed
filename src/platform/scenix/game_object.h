#pragma once
// Scene nodes: a name, tag, layer, active flag, a transform and components. A new game object is a root of
// the active scene; its transform places it in a hierarchy.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "scenix/component.h"
#include "scenix/scene_manager.h"
#include "scenix/transform.h"

namespace scenix {

class GameObject final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  static std::shared_ptr<GameObject> Create(std::string name = "New Game Object");
  // The first active game object with this name, or at this path ("Root/Child").
  static std::shared_ptr<GameObject> Find(const std::string& nameOrPath);

  GameObject(Key, std::string name);
  ~GameObject() override;

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);  // 0..31; anything else is refused with an error

  void SetActive(bool active);
  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }

  Transform& transform() const { return *transform_; }
  const std::shared_ptr<Transform>& transformPtr() const { return transform_; }
  Scene scene() const { return Scene(scene_); }
  // Every component, the transform first.
  detail::ComponentRange components() const { return detail::ComponentRange(components_); }

  // Builds a T with the arguments and attaches it (Awake and OnEnable run now when the object is active).
  // Null, with an error, on a destroyed object.
  template <class T, class... Args>
  std::shared_ptr<T> AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one transform");
    if (!CanAddComponent()) return nullptr;
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component, detail::HookMaskOf<T>(), detail::ClassOf<T>());
    return component;
  }

  template <class T>
  std::shared_ptr<T> GetComponent() const {
    return detail::FirstOfType<T>(components_);
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents() const {
    std::vector<std::shared_ptr<T>> out;
    detail::CollectOfType<T>(components_, out);
    return out;
  }
  // Searches this object and then its descendants, depth first; inactive ones only when asked.
  template <class T>
  std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) {
    std::shared_ptr<T> found;
    VisitSubtree([&](GameObject& go) { return !(found = go.GetComponent<T>()); }, includeInactive);
    return found;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<std::shared_ptr<T>> out;
    VisitSubtree([&](GameObject& go) { detail::CollectOfType<T>(go.components_, out); return true; },
                 includeInactive);
    return out;
  }
  // Searches this object and then its ancestors.
  template <class T>
  std::shared_ptr<T> GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
      if (auto found = go->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  std::shared_ptr<GameObject> shared() { return std::static_pointer_cast<GameObject>(shared_from_this()); }

 private:
  friend class Transform;
  friend class Component;
  friend class SceneManager;
  friend struct detail::SceneRegistry;
  friend class detail::SiblingList;

  void DestroyNow(bool runHooks) override;
  bool CanAddComponent() const;
  void Attach(const std::shared_ptr<Component>& component, unsigned hookMask, detail::ComponentClass& cls);
  void RemoveComponent(Component& component);
  const GameObject* ParentObject() const;
  // Pre-order walk; returns false when `visit` stopped it.
  bool VisitSubtree(const std::function<bool(GameObject&)>& visit, bool includeInactive);
  // Recomputes activeInHierarchy below (and including) this object and notifies the components.
  void RefreshActiveInHierarchy();
  void SetSceneRecursive(const std::shared_ptr<detail::SceneData>& scene);

  std::shared_ptr<Transform> transform_;
  detail::ComponentEntries components_;
  std::shared_ptr<detail::SceneData> scene_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroying_ = false;
  std::size_t sibling_slot_ = 0;  // in the parent's children or the scene's roots
};

}  // namespace scenix
