#pragma once
// What a run's host callbacks into Lua were called with, for the check that keeps callback docs true:
// a callback made from a Lua function remembers the binding and argument it was handed to, and each
// call records the Lua types of the arguments it passed. Off unless a recorder is installed; then
// every binding call and every callback call costs one pointer test.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gflua/lua_api.h"

namespace gflua {

// Where a Lua function became a host callback: "GF.Utils.NetworkManager.Get" and the 0-based position
// of the argument among the documented parameters (a method's object not counted; 0 for a property).
struct CallbackSite {
  std::string binding;
  int argument = 0;
  auto operator<=>(const CallbackSite&) const = default;
};

class CallbackRecorder {
 public:
  // Each distinct list of argument types a site's callbacks were called with: "integer", "number",
  // "string", "nil", "boolean", "table", "function", a bound class's name, "Vector3[]" ...
  using Shapes = std::map<CallbackSite, std::set<std::vector<std::string>>>;
  const Shapes& shapes() const { return shapes_; }
  // The arguments of one call, on the stack above top.
  void Record(const CallbackSite& site, lua_State* L, int top);

  // One line per site and shape: binding, argument position, then the types, separated by tabs.
  std::string Text() const;
  static Shapes Parse(const std::string& text);

 private:
  Shapes shapes_;
};

// Installs the recorder every environment records into (null: none); it must outlive the recording.
void RecordCallbacks(CallbackRecorder* recorder);

namespace detail {

class Overload;

struct CallbackProbe {
  CallbackRecorder* recorder = nullptr;
  const Overload* binding = nullptr;  // the innermost binding running while recording
  int firstArgument = 0;              // its first documented argument's stack index
};
inline CallbackProbe callbackProbe;

// Names the running binding while it converts its arguments (only while recording).
class RecordedBinding {
 public:
  RecordedBinding(const Overload* binding, int firstArgument)
      : binding_(callbackProbe.binding), firstArgument_(callbackProbe.firstArgument) {
    callbackProbe.binding = binding;
    callbackProbe.firstArgument = firstArgument;
  }
  ~RecordedBinding() {
    callbackProbe.binding = binding_;
    callbackProbe.firstArgument = firstArgument_;
  }
  RecordedBinding(const RecordedBinding&) = delete;
  RecordedBinding& operator=(const RecordedBinding&) = delete;

 private:
  const Overload* binding_;
  int firstArgument_;
};

}  // namespace detail
}  // namespace gflua
