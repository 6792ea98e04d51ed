/*
 * Gives objects their identity and carries out the static lifetime calls. Destroy only queues an
 * object with the engine, while DestroyImmediate goes straight to the virtual DestroyNow, whose
 * base version just sets the destroyed flag. The component walk goes through the scene manager and
 * underlies the Find templates.
 */
#include "scenix/object.h"

#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/scene_manager.h"
#include "scenix/time.h"

namespace scenix {
namespace {

int NextInstanceId() {
  static int next = 0;
  return ++next;
}

}  // namespace

Object::Object() : instance_id_(NextInstanceId()) {}
Object::Object(std::string name) : name_(std::move(name)), instance_id_(NextInstanceId()) {}

void Object::DestroyNow(bool /*runHooks*/) { MarkDestroyed(); }

void Object::Destroy(const std::shared_ptr<Object>& object, float delay) {
  if (!IsAlive(object)) return;
  // At game time 10 a delay of 2.5 gives 12.5; a zero or negative delay gives 0.0, which carries
  // no waiting time.
  const double due = delay > 0.0f ? Time::timeAsDouble() + delay : 0.0;
  Engine::Get().QueueDestroy(object, due);
}

void Object::DestroyImmediate(const std::shared_ptr<Object>& object) {
  if (!IsAlive(object)) return;
  object->DestroyNow(true);
}

void Object::DontDestroyOnLoad(const std::shared_ptr<Object>& object) {
  if (!IsAlive(object)) return;
  std::shared_ptr<GameObject> go = std::dynamic_pointer_cast<GameObject>(object);
  if (!go) {
    const auto component = std::dynamic_pointer_cast<Component>(object);
    if (!component || !component->attached()) return;
    go = component->gameObjectPtr();
  }
  const auto root = go->transform().root();
  SceneManager::MoveGameObjectToScene(root->gameObjectPtr(), SceneManager::persistentScene());
}

void Object::VisitActiveComponents(const std::function<bool(const std::shared_ptr<Component>&)>& visit) {
  SceneManager::VisitGameObjects(
      [&](GameObject& go) {
        for (const auto& component : go.components()) {
          // Returning false here ends the whole walk, not just this game object.
          if (!component->IsDestroyed() && !visit(component)) return false;
        }
        return true;
      },
      false);
}

}  // namespace scenix
