/*
 * Creates game objects, finds them by name or path, and carries activation and destruction through
 * their subtrees. The hierarchy lives in the transforms, so parent and child walks go through
 * transform_. An object owns its components, while they point back with a raw pointer that has to
 * be cleared when the two part. Activation and destruction both take a snapshot of the affected
 * objects first and notify components afterwards, because hooks may change what is being walked.
 */
#include "scenix/game_object.h"

#include <algorithm>

#include "scenix/engine.h"
#include "scenix/log.h"
#include "scenix/scene_data.h"

namespace scenix {

// The transform is put in place by hand instead of through Attach(), so it gets no
// HandleActivated() call here. The new object starts as a root of the active scene.
std::shared_ptr<GameObject> GameObject::Create(std::string name) {
  auto go = std::make_shared<GameObject>(Key{}, std::move(name));
  // Room for a few components at once: most objects never grow the list again.
  go->components_.reserve(4);
  go->transform_ = std::make_shared<Transform>(Transform::Key{});
  go->transform_->game_object_ = go.get();
  go->transform_->JoinClass(detail::ClassOf<Transform>());
  go->components_.push_back({go->transform_, &detail::ClassOf<Transform>()});
  go->scene_ = detail::ActiveSceneData();
  go->scene_->AddRoot(go);
  return go;
}

GameObject::GameObject(Key, std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
  // Components that outlive their object (someone still holds them) must not point back at it.
  for (const auto& [component, cls] : components_) {
    component->game_object_ = nullptr;
    component->LeaveClass();
  }
}

std::shared_ptr<GameObject> GameObject::Find(const std::string& nameOrPath) {
  // A leading slash is skipped when looking for the separator. "/Root/Child" gives slash 5, root
  // name "Root" and rest "Child", while "/Root" has no further slash and is looked up as a plain
  // name.
  const auto slash = nameOrPath.find('/', nameOrPath.starts_with('/') ? 1 : 0);
  if (slash == std::string::npos) {
    const std::string name = nameOrPath.starts_with('/') ? nameOrPath.substr(1) : nameOrPath;
    std::shared_ptr<GameObject> found;
    SceneManager::VisitGameObjects(
        [&](GameObject& go) {
          if (go.name() == name) found = go.shared();
          return found == nullptr;
        },
        false);
    return found;
  }
  // A path starts at a root: "Root/Child/Grandchild".
  const size_t begin = nameOrPath.starts_with('/') ? 1 : 0;
  const std::string rootName = nameOrPath.substr(begin, slash - begin);
  const std::string rest = nameOrPath.substr(slash + 1);
  std::shared_ptr<GameObject> found;
  SceneManager::VisitGameObjects(
      [&](GameObject& go) {
        if (go.transform_->parent_ == nullptr && go.name() == rootName) {
          const auto target = go.transform_->Find(rest);
          // An inactive target does not end the search: the walk goes on to other roots of the
          // same name.
          if (target && target->gameObject().activeInHierarchy()) found = target->gameObjectPtr();
        }
        return found == nullptr;
      },
      false);
  return found;
}

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31], got {0}",
               layer);
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active || IsDestroyed() || destroying_) return;
  active_self_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  // All flags first, so that every hook sees the final state of the whole subtree; then the notices.
  std::vector<std::shared_ptr<GameObject>> changed;
  std::function<void(GameObject&)> update = [&](GameObject& go) {
    const GameObject* parent = go.ParentObject();
    const bool active = go.active_self_ && (parent == nullptr || parent->active_in_hierarchy_);
    // A child switched off by its own flag stays false when its parent turns on, so the walk stops
    // there and its subtree gets no notice.
    if (active == go.active_in_hierarchy_) return;  // nothing below changes either
    go.active_in_hierarchy_ = active;
    changed.push_back(go.shared());
    for (const auto& child : go.transform_->children_) update(*child);
  };
  update(*this);
  for (const auto& go : changed) {
    // A copy, because a hook may add or remove components on this object.
    const auto components = go->components_;
    for (const auto& [component, cls] : components) {
      // Skips components that an earlier hook destroyed or detached. The active flag is read anew
      // for each one, so if a hook toggles the object, the rest are told its current state.
      if (component->IsDestroyed() || component->game_object_ != go.get()) continue;
      if (go->active_in_hierarchy_) {
        component->HandleActivated();
      } else {
        component->HandleDeactivated();
      }
    }
  }
}

bool GameObject::CanAddComponent() const {
  if (IsDestroyed() || destroying_) {
    Log::Error("AddComponent: the game object \"{0}\" has been destroyed", name());
    return false;
  }
  return true;
}

// Owner, class, hook mask and list entry are all set before activation, so hooks run on a fully
// attached component. On an inactive object the notice comes later, from
// RefreshActiveInHierarchy().
void GameObject::Attach(const std::shared_ptr<Component>& component, unsigned hookMask, detail::ComponentClass& cls) {
  component->game_object_ = this;
  component->JoinClass(cls);
  if (auto* behaviour = component->AsMonoBehaviour()) behaviour->hooks_ = hookMask;
  components_.push_back({component, &cls});
  if (active_in_hierarchy_) component->HandleActivated();
}

// The caller must hold its own reference: erasing the entry may drop the list's last one, and the
// component is still used afterwards.
void GameObject::RemoveComponent(Component& component) {
  std::erase_if(components_, [&](const auto& entry) { return entry.component.get() == &component; });
  component.game_object_ = nullptr;
  component.LeaveClass();
}

const GameObject* GameObject::ParentObject() const {
  return transform_->parent_ ? transform_->parent_->game_object_ : nullptr;
}

// False means the visitor asked to stop, and it ends the whole walk. A skipped subtree answers
// true, so its siblings are still visited.
bool GameObject::VisitSubtree(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
  if (IsDestroyed() || (!includeInactive && !active_in_hierarchy_)) return true;
  if (!visit(*this)) return false;
  // Walks by index and reads the size anew on each pass, since the visitor may change the list of
  // children.
  for (size_t i = 0; i < transform_->children_.size(); ++i) {
    const auto child = transform_->children_[i];  // the visitor may rearrange the hierarchy
    if (!child->VisitSubtree(visit, includeInactive)) return false;
  }
  return true;
}

void GameObject::SetSceneRecursive(const std::shared_ptr<detail::SceneData>& scene) {
  scene_ = scene;
  for (const auto& child : transform_->children_) child->SetSceneRecursive(scene);
}

// The subtree is collected parent first with owning pointers, which keep every object in it alive
// until this returns. A repeated call from a hook stops at destroying_.
void GameObject::DestroyNow(bool runHooks) {
  if (IsDestroyed() || destroying_) return;
  std::vector<std::shared_ptr<GameObject>> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& go) {
    subtree.push_back(go.shared());
    for (const auto& child : go.transform_->children_) collect(*child);
  };
  collect(*this);
  if (runHooks) Engine::Get().KeepUntilFrameEnd(shared_from_this());
  // While destroying, the subtree takes no new components and keeps its shape, so these loops are stable.
  for (const auto& go : subtree) go->destroying_ = true;
  // Every component in the subtree gets HandleDestroying() before the first gets
  // HandleDestroyed(), so the first round still finds the whole subtree in place.
  for (const auto& go : subtree) {
    for (const auto& [component, cls] : go->components_) {
      component->tearing_down_ = true;
      component->HandleDestroying(runHooks);
    }
  }
  for (const auto& go : subtree) {
    for (const auto& [component, cls] : go->components_) {
      component->HandleDestroyed(runHooks);
      component->MarkTornDown();
    }
  }
  // Only the top object is unlinked from its parent or scene; links within the subtree stay as
  // they are.
  if (Transform* parent = transform_->parent_) {
    parent->children_.Remove(*this);
    transform_->parent_ = nullptr;
  } else if (scene_) {
    scene_->RemoveRoot(*this);
  }
  // Marked last, so IsDestroyed() on these objects does not turn true through this call until the
  // component hooks are done.
  for (const auto& go : subtree) {
    go->MarkDestroyed();
    go->scene_ = nullptr;
  }
}

}  // namespace scenix
