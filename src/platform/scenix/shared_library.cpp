#include "scenix/shared_library.h"

#include <dlfcn.h>

#include <mutex>

namespace scenix {
namespace {

std::string LoaderError() {
  const char* text = ::dlerror();
  return text != nullptr ? text : "unknown error";
}

// Opening and lookups may come from worker threads (the first web request of a test runs anywhere).
std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

void SharedLibrary::Open() {
  const std::lock_guard lock(LibraryMutex());
  if (handle_ != nullptr) return;
  // Global, so that libraries opened later (SDL_image after SDL) find the symbols of this one.
  handle_ = ::dlopen(file_.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (handle_ == nullptr) throw SharedLibraryError("cannot open " + file_ + ": " + LoaderError());
}

void* SharedLibrary::Symbol(const char* name) {
  Open();
  const std::lock_guard lock(LibraryMutex());
  ::dlerror();
  void* found = ::dlsym(handle_, name);
  if (found == nullptr) throw SharedLibraryError(file_ + " has no " + name + ": " + LoaderError());
  return found;
}

}  // namespace scenix
