#include <algorithm>
#include <tuple>

#include "gflua/env.h"
#include "gflua/env_state.h"
#include "gflua/overload.h"

namespace gflua {
namespace {

void AddSet(lua_State* L, std::vector<MemberInfo>& members, const std::string& className, const std::string& name,
            MemberInfo::Kind kind, const detail::OverloadSet& set) {
  MemberInfo member{className, name, kind, {}};
  for (const auto& overload : set.overloads()) member.overloads.push_back(overload->Describe(L));
  members.push_back(std::move(member));
}

}  // namespace

std::vector<MemberInfo> Env::Members() const {
  lua_State* L = State();
  std::vector<MemberInfo> members;
  for (const auto& [key, type] : state_->types) {
    for (const auto& [name, set] : type->staticSets) AddSet(L, members, type->name, name, MemberInfo::Kind::Static, *set);
    for (const auto& [name, set] : type->methodSets) AddSet(L, members, type->name, name, MemberInfo::Kind::Method, *set);
    if (type->constructors) AddSet(L, members, type->name, "", MemberInfo::Kind::Constructor, *type->constructors);
  }
  // The type table is unordered; tools and tests want the same order every run.
  std::sort(members.begin(), members.end(), [](const MemberInfo& a, const MemberInfo& b) {
    return std::tie(a.className, a.kind, a.name) < std::tie(b.className, b.kind, b.name);
  });
  return members;
}

}  // namespace gflua
