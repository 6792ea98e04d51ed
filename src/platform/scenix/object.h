#pragma once
// The base of every engine object. Objects are held by std::shared_ptr; a destroyed object stays a valid C++
// object for as long as someone references it, and reports IsDestroyed() (it "tests as null").

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenix {

class Component;

// Raised when a destroyed or detached object is used in a way that needs it alive.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return instance_id_; }
  bool IsDestroyed() const { return destroyed_; }

  // Destroys at the end of the current frame (or of the next one when called between frames); with a delay,
  // at the end of the first frame at least `delay` seconds of game time later. A game object takes its
  // components and children with it; a component goes alone. Null or destroyed objects are ignored.
  static void Destroy(const std::shared_ptr<Object>& object, float delay = 0.0f);
  static void DestroyImmediate(const std::shared_ptr<Object>& object);
  // Moves the object's root game object (a component: the root of its game object) to the persistent scene.
  static void DontDestroyOnLoad(const std::shared_ptr<Object>& object);

  // The first (or every) component of type T on a game object that is active in the hierarchy, searching
  // the loaded scenes in order and then the persistent scene.
  template <class T>
  static std::shared_ptr<T> FindObjectOfType();
  template <class T>
  static std::vector<std::shared_ptr<T>> FindObjectsOfType();

  // Visits the components of every active game object of every loaded scene (then the persistent one)
  // until `visit` returns false.
  static void VisitActiveComponents(const std::function<bool(const std::shared_ptr<Component>&)>& visit);

 protected:
  Object();
  explicit Object(std::string name);

  // Tears the object down now. `runHooks` is false only when the engine is reset between tests.
  virtual void DestroyNow(bool runHooks);
  void MarkDestroyed() { destroyed_ = true; }

 private:
  friend class Engine;

  std::string name_;
  int instance_id_;
  bool destroyed_ = false;
};

// Non-null and not destroyed.
template <class T>
bool IsAlive(const std::shared_ptr<T>& object) {
  return object && !object->IsDestroyed();
}

template <class T>
std::shared_ptr<T> Object::FindObjectOfType() {
  std::shared_ptr<T> found;
  VisitActiveComponents([&](const std::shared_ptr<Component>& c) {
    found = std::dynamic_pointer_cast<T>(c);
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<std::shared_ptr<T>> Object::FindObjectsOfType() {
  std::vector<std::shared_ptr<T>> found;
  VisitActiveComponents([&](const std::shared_ptr<Component>& c) {
    if (auto t = std::dynamic_pointer_cast<T>(c)) found.push_back(std::move(t));
    return true;
  });
  return found;
}

}  // namespace scenix
