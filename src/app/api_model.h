#pragma once
// The live registrations grouped the way the generated files present them: by class, each member with
// its doc read back (or a plain stand-in where a registration gives none).

#include <cstddef>
#include <string>
#include <vector>

#include "gflua/binding_info.h"
#include "gflua/doc_line.h"

namespace gflua {
class Env;
}  // namespace gflua

namespace gfapp {

struct ApiFunction {
  std::vector<gflua::ParamInfo> params;
  gflua::FunctionDoc doc;  // its params line up with params, "..." last
};

struct ApiMember {
  gflua::MemberInfo info;
  std::vector<ApiFunction> overloads;  // functions
  std::string type;                    // fields and properties: the registry's type
  std::string description;             // fields and properties
};

struct ApiClass {
  std::string name;
  std::string base;
  std::vector<ApiMember> members;
};

struct ApiModel {
  std::vector<ApiClass> classes;
  std::vector<gflua::EnumInfo> enums;
  std::vector<std::string> namespaces;  // every dotted prefix of a class or enumeration name, sorted
};

ApiModel ReadApi(const gflua::Env& env);

// What the type definitions show for a callback: a function's parameter (a property: its type) with the
// argument names its doc gives, "fun(err: string|nil, body: string)"; "" for a parameter that is no callback.
std::string DocumentedCallbackType(const ApiMember& member, std::size_t overload, std::size_t param);

// "GF.Resource" of "GF.Resource.ResourceManager"; empty for a name without a namespace.
std::string NamespaceOf(const std::string& name);
std::string ShortName(const std::string& name);
// What a script writes to reach the member: "GF.X.Load", "obj:Resize", "GF.X" for a constructor.
std::string CallText(const ApiClass& owner, const ApiMember& member);

}  // namespace gfapp
