#pragma once
// GF.CollisionUtils: hands the trigger contacts of its game object's colliders to two Lua functions,
// each called with the other collider as its only argument. Unset functions are skipped.

#include <functional>
#include <memory>

#include "scenix/component.h"

namespace scenix {
class Collider;
}

namespace GF {

class CollisionUtils final : public scenix::MonoBehaviour {
 public:
  using TriggerCall = std::function<void(std::shared_ptr<scenix::Collider>)>;

  TriggerCall _onTriggerEnterFunc;
  TriggerCall _onTriggerExitFunc;

  // Replaces the earlier function; none clears it.
  void SetTriggerEnterCall(TriggerCall luaFunc) { _onTriggerEnterFunc = std::move(luaFunc); }
  void SetTriggerExitCall(TriggerCall luaFunc) { _onTriggerExitFunc = std::move(luaFunc); }

  void OnTriggerEnter(scenix::Collider& other) override;
  void OnTriggerExit(scenix::Collider& other) override;
};

}  // namespace GF
