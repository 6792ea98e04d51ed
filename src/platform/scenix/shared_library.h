#pragma once
// A shared library opened on first use instead of at process start. Libraries with long dependency chains
// (the drawer's SDL, the web request's libcurl) cost milliseconds to map and relocate, and most runs never
// call them. The functions the host calls keep their own names: a small forwarding file per library
// defines each one and resolves it here once (see ImportedFunction).

#include <stdexcept>
#include <string>

namespace scenix {

// The library cannot be opened or lacks a function; the message carries the loader's own text.
class SharedLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SharedLibrary {
 public:
  // `file` is the library's run-time name (its soname), as the loader searches for it.
  explicit SharedLibrary(std::string file) : file_(std::move(file)) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Opens the library when it is not open yet; throws SharedLibraryError when it cannot.
  void Open();
  // The address of `name` in the library (opened first when needed); throws SharedLibraryError.
  void* Symbol(const char* name);

 private:
  std::string file_;
  void* handle_ = nullptr;
};

// The library's own function `Function` (the forwarding definition of that name, whose type matches the
// library's declaration), looked up in `library` once per process.
template <auto Function>
decltype(Function) ImportedFunction(SharedLibrary& library, const char* name) {
  static const auto found = reinterpret_cast<decltype(Function)>(library.Symbol(name));
  return found;
}

}  // namespace scenix
