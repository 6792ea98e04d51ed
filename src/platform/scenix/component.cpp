/*
 * Ties a component to its game object, its class's member list and its own teardown. Name, tag,
 * transform and sibling lookups go through the owner; those that need one throw when it is gone,
 * while the name falls back to the component's own. Behaviour adds the enabled flag, and hook
 * failures are reported with the type and object they came from.
 */
#include "scenix/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "scenix/behaviour_list.h"
#include "scenix/engine.h"
#include "scenix/exception_report.h"
#include "scenix/game_object.h"
#include "scenix/hook_call.h"
#include "scenix/log.h"
#include "scenix/routine_scheduler.h"

namespace scenix {

GameObject& Component::gameObject() const {
  if (!game_object_) throw MissingReferenceError("The component has been destroyed and has no game object");
  return *game_object_;
}

std::shared_ptr<GameObject> Component::gameObjectPtr() const {
  return game_object_ ? game_object_->shared() : nullptr;
}

Transform& Component::transform() const { return gameObject().transform(); }

const std::string& Component::name() const { return game_object_ ? game_object_->name() : Object::name(); }

void Component::set_name(std::string name) {
  if (game_object_) {
    game_object_->set_name(std::move(name));
  } else {
    Object::set_name(std::move(name));
  }
}

const std::string& Component::tag() const { return gameObject().tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject().CompareTag(tag); }

Component::~Component() { LeaveClass(); }

const detail::ComponentEntries& Component::SiblingComponents() const { return gameObject().components_; }

void Component::JoinClass(detail::ComponentClass& cls) {
  class_ = &cls;
  membership_ = cls.Join(*this);
}

// Clearing the handle makes a second call do nothing, so both teardown and the destructor may call
// this.
void Component::LeaveClass() {
  if (!membership_.valid()) return;
  class_->Leave(membership_);
  membership_ = {};
}

// Hooks may destroy this component again, so the flag is set before they run and turns such a call
// into a no-op. Disabling comes before destroying, and the owner lets go last, so hooks can still
// reach the game object. That release may drop a reference, hence nothing follows it.
void Component::DestroyNow(bool runHooks) {
  if (IsDestroyed() || tearing_down_) return;
  GameObject* owner = game_object_;
  if (!owner) return MarkDestroyed();
  if (owner->destroying_) return;  // goes with its game object
  if (runHooks) Engine::Get().KeepUntilFrameEnd(shared_from_this());
  tearing_down_ = true;
  HandleDestroying(runHooks);
  HandleDestroyed(runHooks);
  MarkDestroyed();
  owner->RemoveComponent(*this);
}

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the notification, so the handler reads the new state.
  enabled_ = enabled;
  HandleEnabledChanged();
}

bool Behaviour::isActiveAndEnabled() const {
  // The attached test must precede gameObject(), which throws without an owner.
  return enabled_ && attached() && !IsDestroyed() && gameObject().activeInHierarchy();
}

namespace detail {
namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace

void LogHookError(const MonoBehaviour& behaviour, const char* hook, std::exception_ptr error) {
  // typeid on the reference yields the most derived type, giving for example: in Door.Update of
  // "Gate".
  ReportException(error, fmt::format("  in {0}.{1} of \"{2}\"", TypeName(typeid(behaviour)), hook, behaviour.name()));
}

}  // namespace detail
}  // namespace scenix
