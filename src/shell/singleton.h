/*
 * Holds one shared object for each type T, made by Inst on first use and again after a Clear.
 */
#pragma once
// Base of per-type singleton plain objects.

#include <memory>

template <class T>
class Singleton {
 public:
  static T& Inst() {
    if (!instance) instance = std::make_shared<T>();
    return *instance;
  }
  static bool ExistInstance() { return instance != nullptr; }
  static bool IsNull() { return instance == nullptr; }
  // References taken from Inst earlier must not be used after this, as the slot gives up its
  // object.
  static void Clear() { instance.reset(); }

 private:
  static inline std::shared_ptr<T> instance;
};
