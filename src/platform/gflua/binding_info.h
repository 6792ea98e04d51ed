#pragma once
// What the live registrations of an environment look like from Lua, for tools and for tests that walk
// every binding: each class member with the Lua-visible parameters of each of its signatures and the
// one-line doc its registration gives.

#include <string>
#include <utility>
#include <vector>

#include "gflua/lua_api.h"

namespace gflua {

struct ParamInfo {
  std::string type;  // as messages name it: "number", "string", "GF.Resource.Texture", "any", "..."
  bool optional;     // nil is a meaningful argument (an omitted owner, removing a callback, ...)
  bool anyType() const { return type == "any" || type == "..." || type == "several values"; }
};

struct MemberInfo {
  enum class Kind { Static, Method, Constructor, Property, StaticProperty };
  std::string className;  // "GF.Resource.ResourceManager"
  std::string name;       // the member; empty for a constructor
  Kind kind;
  std::vector<std::vector<ParamInfo>> overloads;  // a method's parameters leave out its object; none for properties
  // One per overload ("filePath [, extension] -> string|nil  the bytes of a shared file"); a property's
  // is its description. Empty when the registration gave none.
  std::vector<std::string> docs;
  std::vector<std::string> results;  // the result type of each overload (a property's getter), "" for none
  bool writable = false;  // properties: scripts may assign it
};

struct ClassInfo {
  std::string name;
  std::string base;  // empty without a bound base
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, lua_Integer>> values;
};

}  // namespace gflua
