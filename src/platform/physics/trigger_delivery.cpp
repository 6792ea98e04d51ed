#include "physics/trigger_delivery.h"

#include <memory>
#include <vector>

#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "scenix/game_object.h"
#include "scenix/hook_call.h"

namespace scenix::physics_detail {
namespace {

// The woken behaviours of one game object, held while their hooks run (a hook may remove components).
void CollectListeners(GameObject& go, std::vector<std::shared_ptr<MonoBehaviour>>& out) {
  for (const auto& component : go.components()) {
    auto behaviour = std::dynamic_pointer_cast<MonoBehaviour>(component);
    if (behaviour && behaviour->awake() && !behaviour->IsDestroyed() && !behaviour->tearingDown()) {
      out.push_back(std::move(behaviour));
    }
  }
}

template <class C>
class Deliverer {
 public:
  Deliverer(const std::function<C*(std::uint32_t)>& find, const std::function<GameObject*(C&)>& bodyObject)
      : find_(find), body_object_(bodyObject) {}

  void Pairs(const std::vector<ColliderPair>& pairs, const TriggerHook<C>& hook) {
    for (const ColliderPair& pair : pairs) {
      Tell(pair.a, pair.b, hook);
      Tell(pair.b, pair.a, hook);
    }
  }

 private:
  // `self`'s listeners hear about `other`.
  void Tell(std::uint32_t self, std::uint32_t other, const TriggerHook<C>& hook) {
    C* receiver = find_(self);
    C* about = find_(other);
    if (!receiver || !about) return;
    listeners_.clear();
    GameObject& own = receiver->gameObject();
    CollectListeners(own, listeners_);
    if (GameObject* body = body_object_(*receiver); body && body != &own) CollectListeners(*body, listeners_);
    const auto keep = std::static_pointer_cast<C>(about->shared_from_this());
    for (const auto& listener : listeners_) {
      if (find_(self) != receiver || find_(other) != about) break;
      if (!listener->IsDestroyed()) detail::CallHook(*listener, hook.call, hook.name, *about);
    }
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

template void DeliverTriggerChanges<Collider>(const PairChanges&, const std::function<Collider*(std::uint32_t)>&,
                                              const std::function<GameObject*(Collider&)>&,
                                              const TriggerHooks<Collider>&);
template void DeliverTriggerChanges<Collider2D>(const PairChanges&,
                                                const std::function<Collider2D*(std::uint32_t)>&,
                                                const std::function<GameObject*(Collider2D&)>&,
                                                const TriggerHooks<Collider2D>&);

}  // namespace scenix::physics_detail
