#pragma once
// What the live registrations of an environment look like from Lua, for tools and for tests that walk
// every binding: each class member with the Lua-visible parameters of each of its signatures.

#include <string>
#include <vector>

namespace gflua {

struct ParamInfo {
  std::string type;  // as messages name it: "number", "string", "GF.Resource.Texture", "any", "..."
  bool optional;     // nil is a meaningful argument (an omitted owner, removing a callback, ...)
  bool anyType() const { return type == "any" || type == "..." || type == "several values"; }
};

struct MemberInfo {
  enum class Kind { Static, Method, Constructor };
  std::string className;  // "GF.Resource.ResourceManager"
  std::string name;       // the member; empty for a constructor
  Kind kind;
  std::vector<std::vector<ParamInfo>> overloads;  // a method's parameters leave out its object
};

}  // namespace gflua
