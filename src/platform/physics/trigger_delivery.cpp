/*
 * Turns pairs of collider ids into hook calls on behaviours. For each pair the ids are resolved to
 * live colliders, then each side's listeners are gathered and called with the other collider.
 * Hooks may destroy components or pull colliders out of the world, so listeners are held by shared
 * pointers and ids are looked up again after script code has run.
 */
#include "physics/trigger_delivery.h"

#include <memory>
#include <vector>

#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "scenix/game_object.h"
#include "scenix/hook_call.h"

namespace scenix::physics_detail {
namespace {

bool Listens(const MonoBehaviour& b, detail::HookBits hook) {
  return b.awake() && b.Overrides(hook) && !b.IsDestroyed() && !b.tearingDown();
}

// A cheap look first: most steps' stays reach nobody.
bool HasListener(const GameObject& go, detail::HookBits hook) {
  for (const auto& component : go.components()) {
    // Null for components that are not behaviours; those are passed over.
    const MonoBehaviour* behaviour = component->AsMonoBehaviour();
    if (behaviour && Listens(*behaviour, hook)) return true;
  }
  return false;
}

// The listeners of one game object, held while their hooks run (a hook may remove components).
void CollectListeners(const GameObject& go, detail::HookBits hook, std::vector<std::shared_ptr<MonoBehaviour>>& out) {
  for (const auto& component : go.components()) {
    MonoBehaviour* behaviour = component->AsMonoBehaviour();
    // Shares ownership with the component while pointing at its behaviour, so the object outlives
    // its removal by a hook.
    if (behaviour && Listens(*behaviour, hook)) out.push_back(std::shared_ptr<MonoBehaviour>(component, behaviour));
  }
}

template <class C>
class Deliverer {
 public:
  // Keeps references to both functions, so they must outlive the deliverer; DeliverTriggerChanges'
  // own parameters do.
  Deliverer(const std::function<C*(std::uint32_t)>& find, const std::function<GameObject*(C&)>& bodyObject)
      : find_(find), body_object_(bodyObject) {}

  void Pairs(const std::vector<ColliderPair>& pairs, const TriggerHook<C>& hook) {
    for (const ColliderPair& pair : pairs) {
      C* a = find_(pair.a);
      C* b = find_(pair.b);
      // When no hook ran, nothing can have changed and the pointers from the first lookup still
      // hold.
      if (Tell(pair.a, a, pair.b, b, hook)) {
        a = find_(pair.a);  // the hooks may have taken either out of the world
        b = find_(pair.b);
      }
      // Runs even if the first side had no listener. A side that has left is null by now, and Tell
      // ignores such a pair.
      Tell(pair.b, b, pair.a, a, hook);
    }
  }

 private:
  // `self`'s listeners hear about `other`; answers whether any hook ran.
  bool Tell(std::uint32_t self, C* receiver, std::uint32_t other, C* about, const TriggerHook<C>& hook) {
    if (!receiver || !about) return false;
    GameObject& own = receiver->gameObject();
    GameObject* body = body_object_(*receiver);
    // A body on the collider's own object would otherwise have its listeners collected, and
    // called, twice.
    if (body == &own) body = nullptr;
    if (!HasListener(own, hook.bit) && !(body && HasListener(*body, hook.bit))) return false;
    listeners_.clear();
    CollectListeners(own, hook.bit, listeners_);
    if (body) CollectListeners(*body, hook.bit, listeners_);
    // Hooks receive this collider by reference, so it is kept alive until the last of them
    // returns, even if one destroys it.
    const auto keep = std::static_pointer_cast<C>(about->shared_from_this());
    // The first call needs no check, as both colliders were just looked up. With three listeners,
    // if the first one's hook removes either collider, the other two are not called.
    for (size_t i = 0; i < listeners_.size(); ++i) {
      // A hook may have taken either collider out of the world.
      if (i > 0 && (find_(self) != receiver || find_(other) != about)) break;
      // An earlier hook may have destroyed this listener; the shared pointer keeps its memory, but
      // it should hear nothing more.
      if (!listeners_[i]->IsDestroyed()) detail::CallHook(*listeners_[i], hook.call, hook.name, *about);
    }
    return !listeners_.empty();
  }

  const std::function<C*(std::uint32_t)>& find_;
  const std::function<GameObject*(C&)>& body_object_;
  std::vector<std::shared_ptr<MonoBehaviour>> listeners_;
};

}  // namespace

template <class C>
void DeliverTriggerChanges(const PairChanges& changes, const std::function<C*(std::uint32_t)>& find,
                           const std::function<GameObject*(C&)>& bodyObject, const TriggerHooks<C>& hooks) {
  Deliverer<C> deliver(find, bodyObject);
  deliver.Pairs(changes.exits, hooks.exit);
  deliver.Pairs(changes.enters, hooks.enter);
  deliver.Pairs(changes.stays, hooks.stay);
}

// The template's body is in this source file, so other files can link only against the collider
// types instantiated here.
template void DeliverTriggerChanges<Collider>(const PairChanges&, const std::function<Collider*(std::uint32_t)>&,
                                              const std::function<GameObject*(Collider&)>&,
                                              const TriggerHooks<Collider>&);
template void DeliverTriggerChanges<Collider2D>(const PairChanges&,
                                                const std::function<Collider2D*(std::uint32_t)>&,
                                                const std::function<GameObject*(Collider2D&)>&,
                                                const TriggerHooks<Collider2D>&);

}  // namespace scenix::physics_detail
