#pragma once
// Components: what a game object is made of. MonoBehaviour carries the lifecycle hooks the engine calls.
//
// Lifecycle of a MonoBehaviour (the player loop in engine.cpp calls the per-frame hooks):
//   Awake      when added to an active game object (or when its object first becomes active)
//   OnEnable   right after Awake, and whenever it becomes enabled and active again
//   Start      once, at the start step of the first frame that begins after it became enabled and active;
//              FixedUpdate, Update, LateUpdate and OnGUI are called only after it
//   OnDisable  when disabled, deactivated or destroyed while enabled and active
//   OnDestroy  when destroyed, if Awake ran
//   OnTrigger{Enter,Stay,Exit}[2D]  after a physics step, for each trigger contact of a collider on its
//              game object (or on the colliders of its rigid body); sent to disabled behaviours too, as
//              long as they have woken
// Routines stop when the component is destroyed or its game object deactivated (not when it is disabled).
// Components are built by GameObject::AddComponent; their constructors run before they are attached, so
// gameObject() is available from Awake on, not in the constructor.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "scenix/component_class.h"
#include "scenix/coroutine.h"
#include "scenix/object.h"
#include "scenix/routine.h"

namespace scenix {

class GameObject;
class MonoBehaviour;
class Transform;
class Collider;    // the physics library's
class Collider2D;  // the physics library's
namespace detail {
class BehaviourList;
}

namespace detail {

// A game object's component with its class beside it, so that a lookup reads no component it skips.
struct ComponentEntry {
  std::shared_ptr<Component> component;
  ComponentClass* cls;
};
using ComponentEntries = std::vector<ComponentEntry>;

// A game object's components as shared pointers, in order.
class ComponentRange {
 public:
  class iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = std::shared_ptr<Component>;
    explicit iterator(ComponentEntries::const_iterator at = {}) : at_(at) {}
    const std::shared_ptr<Component>& operator*() const { return at_->component; }
    const std::shared_ptr<Component>* operator->() const { return &at_->component; }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) { return iterator(at_++); }
    bool operator==(const iterator&) const = default;

   private:
    ComponentEntries::const_iterator at_;
  };

  explicit ComponentRange(const ComponentEntries& entries) : entries_(&entries) {}
  iterator begin() const { return iterator(entries_->begin()); }
  iterator end() const { return iterator(entries_->end()); }
  std::size_t size() const { return entries_->size(); }
  bool empty() const { return entries_->empty(); }
  const std::shared_ptr<Component>& operator[](std::size_t at) const { return (*entries_)[at].component; }

 private:
  const ComponentEntries* entries_;
};

template <class T>
std::shared_ptr<T> FirstOfType(const ComponentEntries& components);
template <class T>
void CollectOfType(const ComponentEntries& components, std::vector<std::shared_ptr<T>>& out);

}  // namespace detail

class Component : public Object {
 public:
  ~Component() override;

  // The game object this component belongs to; throws MissingReferenceError once it has been removed.
  GameObject& gameObject() const;
  std::shared_ptr<GameObject> gameObjectPtr() const;
  Transform& transform() const;
  bool attached() const { return game_object_ != nullptr; }
  // True from the moment its destruction starts (OnDisable, OnDestroy still to come).
  bool tearingDown() const { return tearing_down_; }

  // A component's name and tag are its game object's.
  const std::string& name() const override;
  void set_name(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  std::shared_ptr<T> GetComponent() const {
    return detail::FirstOfType<T>(SiblingComponents());
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents() const {
    std::vector<std::shared_ptr<T>> out;
    detail::CollectOfType<T>(SiblingComponents(), out);
    return out;
  }

  // This component as a MonoBehaviour, or null: cheaper than a cast where messages go out per step.
  virtual MonoBehaviour* AsMonoBehaviour() { return nullptr; }
  // Whether this component is a T (or derives from it), without a cast once its class has been asked.
  bool Is(const detail::TypeQuery& query) const { return class_ && class_->Is(query, *this); }

 protected:
  Component() = default;
  void DestroyNow(bool runHooks) override;

 private:
  friend class GameObject;

  const detail::ComponentEntries& SiblingComponents() const;
  // Membership of its class's list of live components, from attaching to teardown.
  void JoinClass(detail::ComponentClass& cls);
  void LeaveClass();
  void MarkTornDown() {
    LeaveClass();
    MarkDestroyed();
  }

  // Notifications from the game object; the base has nothing to do.
  virtual void HandleActivated() {}    // added to an active object, or its object became active
  virtual void HandleDeactivated() {}  // its object became inactive
  virtual void HandleDestroying(bool /*runHooks*/) {}  // first pass of a teardown (disable)
  virtual void HandleDestroyed(bool /*runHooks*/) {}   // second pass (destroy)

  GameObject* game_object_ = nullptr;
  detail::ComponentClass* class_ = nullptr;
  detail::SlotHandle membership_;
  bool tearing_down_ = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const;

 protected:
  Behaviour() = default;

 private:
  virtual void HandleEnabledChanged() {}

  bool enabled_ = true;
};

namespace detail {

// The per-frame hooks a type overrides; the engine only calls those.
enum HookBits : unsigned {
  kFixedUpdateHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
  kOnGUIHook = 8,
  // Trigger messages: physics skips behaviours that do not listen.
  kTriggerEnterHook = 16,
  kTriggerStayHook = 32,
  kTriggerExitHook = 64,
  kTriggerEnter2DHook = 128,
  kTriggerStay2DHook = 256,
  kTriggerExit2DHook = 512,
};

// The lists of behaviours the player loop walks.
enum class ListKind { Start, FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr int kListCount = 5;

}  // namespace detail

class MonoBehaviour : public Behaviour {
 public:
  ~MonoBehaviour() override;

  // Hooks (public so that the engine can tell which ones a type overrides).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}  // the overlay draw step, once per frame after LateUpdate
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  // Runs the routine's first step inside this call. Returns null when the routine ended during that step
  // (or failed, or the game object is inactive); otherwise the handle, and later steps follow the frame.
  std::shared_ptr<Coroutine> StartCoroutine(std::shared_ptr<IEnumerator> routine);
  std::shared_ptr<Coroutine> StartCoroutine(Routine routine);
  // Stops a routine this behaviour started; other handles and null are ignored.
  void StopCoroutine(const std::shared_ptr<Coroutine>& routine);
  void StopAllCoroutines();

  bool started() const { return started_; }
  bool awake() const { return awoken_; }
  // Whether this behaviour's type overrides the hook (true for every hook when it cannot tell).
  bool Overrides(detail::HookBits hook) const { return (hooks_ & hook) != 0; }
  MonoBehaviour* AsMonoBehaviour() override { return this; }

 protected:
  MonoBehaviour() = default;

 private:
  friend class GameObject;
  friend class detail::BehaviourList;
  friend class detail::RoutineScheduler;
  friend class Engine;

  void HandleActivated() override;
  void HandleDeactivated() override;
  void HandleDestroying(bool runHooks) override;
  void HandleDestroyed(bool runHooks) override;
  void HandleEnabledChanged() override;

  // Brings the enabled state (OnEnable/OnDisable) and the list memberships in line with the object.
  void Sync();
  void RefreshLists();
  void RunStart();

  std::vector<std::shared_ptr<Coroutine>> routines_;
  std::array<int, detail::kListCount> list_slots_{-1, -1, -1, -1, -1};
  unsigned hooks_ = ~0u;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable delivered without a matching OnDisable
  bool started_ = false;
};

namespace detail {

// The hooks T overrides. A hook that is not publicly reachable through T was redeclared, so it counts.
template <class T>
constexpr unsigned HookMaskOf() {
  if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
    return 0;
  } else {
    unsigned mask = 0;
#define SCENIX_HOOK_BIT(hook, bit)                                                                    \
  if constexpr (requires { &T::hook; }) {                                                             \
    if constexpr (!std::is_same_v<decltype(&T::hook), decltype(&MonoBehaviour::hook)>) mask |= bit; \
  } else {                                                                                            \
    mask |= bit;                                                                                      \
  }
    SCENIX_HOOK_BIT(FixedUpdate, kFixedUpdateHook)
    SCENIX_HOOK_BIT(Update, kUpdateHook)
    SCENIX_HOOK_BIT(LateUpdate, kLateUpdateHook)
    SCENIX_HOOK_BIT(OnGUI, kOnGUIHook)
    SCENIX_HOOK_BIT(OnTriggerEnter, kTriggerEnterHook)
    SCENIX_HOOK_BIT(OnTriggerStay, kTriggerStayHook)
    SCENIX_HOOK_BIT(OnTriggerExit, kTriggerExitHook)
    SCENIX_HOOK_BIT(OnTriggerEnter2D, kTriggerEnter2DHook)
    SCENIX_HOOK_BIT(OnTriggerStay2D, kTriggerStay2DHook)
    SCENIX_HOOK_BIT(OnTriggerExit2D, kTriggerExit2DHook)
#undef SCENIX_HOOK_BIT
    return mask;
  }
}

inline bool EntryIs(const ComponentEntry& entry, const TypeQuery& query) {
  return entry.cls->Is(query, *entry.component) && !entry.component->IsDestroyed();
}

template <class T>
std::shared_ptr<T> FirstOfType(const ComponentEntries& components) {
  const TypeQuery& query = QueryOf<T>();
  for (const ComponentEntry& entry : components) {
    if (EntryIs(entry, query)) return std::static_pointer_cast<T>(entry.component);
  }
  return nullptr;
}

template <class T>
void CollectOfType(const ComponentEntries& components, std::vector<std::shared_ptr<T>>& out) {
  const TypeQuery& query = QueryOf<T>();
  for (const ComponentEntry& entry : components) {
    if (EntryIs(entry, query)) out.push_back(std::static_pointer_cast<T>(entry.component));
  }
}

}  // namespace detail

}  // namespace scenix
