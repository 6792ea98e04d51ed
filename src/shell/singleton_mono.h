#pragma once
// Base of per-type singleton components: Inst finds the live component or creates a persistent
// scene object named after the type with one.

#include <memory>

#include "scenix/component.h"
#include "scenix/game_object.h"
#include "scenix/object.h"
#include "shell/type_name.h"

template <class T>
class SingletonMono : public scenix::MonoBehaviour {
 public:
  static std::shared_ptr<T> Inst() {
    if (ExistInstance()) return instance;
    instance = scenix::Object::FindObjectOfType<T>();
    if (!instance) {
      auto holder = scenix::GameObject::Create(SimpleTypeName<T>());
      instance = holder->template AddComponent<T>();
      scenix::Object::DontDestroyOnLoad(holder);
    }
    return instance;
  }

  static bool ExistInstance() { return scenix::IsAlive(instance); }
  static bool IsNull() { return !ExistInstance(); }
  static void Clear() { instance.reset(); }

 protected:
  // Any destroyed component of the type empties the slot; a type with its own step replaces this.
  void OnDestroy() override { Clear(); }

 private:
  static inline std::shared_ptr<T> instance;
};
