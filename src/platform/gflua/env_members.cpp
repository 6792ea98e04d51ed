/*
 * Turns the environment's type and enumeration records into plain lists for tools and tests.
 * Members walks each bound type and flattens its functions, constructors and properties through
 * AddSet and AddProperties, while Classes and Enums copy names, bases and values. Each list is
 * sorted before it is returned, and each query throws once the environment is disposed.
 */
#include <algorithm>
#include <tuple>

#include "gflua/env.h"
#include "gflua/env_state.h"
#include "gflua/overload.h"

namespace gflua {
namespace {

void AddSet(lua_State* L, std::vector<MemberInfo>& members, const std::string& className, const std::string& name,
            MemberInfo::Kind kind, const detail::OverloadSet& set) {
  MemberInfo member{className, name, kind, {}, {}, {}};
  // The three lists grow together, so index i in overloads, docs and results means the same
  // overload.
  for (const auto& overload : set.overloads()) {
    member.overloads.push_back(overload->Describe(L));
    member.docs.push_back(overload->Doc());
    member.results.push_back(overload->ResultName(L));
  }
  members.push_back(std::move(member));
}

void AddProperties(lua_State* L, std::vector<MemberInfo>& members, const std::string& className, MemberInfo::Kind kind,
                   const std::map<std::string, detail::PropertyRecord, std::less<>>& properties) {
  for (const auto& [name, record] : properties) {
    // A property has no overloads; its single doc and result come from the getter, even when it is
    // writable.
    MemberInfo member{className, name, kind, {}, {record.getter->Doc()}, {record.getter->ResultName(L)}};
    member.writable = record.writable;
    members.push_back(std::move(member));
  }
}

}  // namespace

std::vector<MemberInfo> Env::Members() const {
  lua_State* L = State();
  std::vector<MemberInfo> members;
  for (const auto& [key, type] : state_->types) {
    for (const auto& [name, set] : type->staticSets) AddSet(L, members, type->name, name, MemberInfo::Kind::Static, *set);
    for (const auto& [name, set] : type->methodSets) AddSet(L, members, type->name, name, MemberInfo::Kind::Method, *set);
    // Constructors have no name of their own, so a class gets at most one such entry, holding all
    // its constructor overloads.
    if (type->constructors) AddSet(L, members, type->name, "", MemberInfo::Kind::Constructor, *type->constructors);
    AddProperties(L, members, type->name, MemberInfo::Kind::Property, type->properties);
    AddProperties(L, members, type->name, MemberInfo::Kind::StaticProperty, type->staticProperties);
  }
  // The type table is unordered; tools and tests want the same order every run.
  std::sort(members.begin(), members.end(), [](const MemberInfo& a, const MemberInfo& b) {
    // Compares class first, then kind, then name, so a class's members stay together, grouped by
    // kind.
    return std::tie(a.className, a.kind, a.name) < std::tie(b.className, b.kind, b.name);
  });
  return members;
}

std::vector<ClassInfo> Env::Classes() const {
  // Called only for its DisposedError; Close empties the type table, so a disposed environment
  // would otherwise look like one without classes.
  State();
  std::vector<ClassInfo> classes;
  for (const auto& [key, type] : state_->types) {
    // Only the direct parent is named; a class without one gets an empty base.
    classes.push_back({type->name, type->parent ? type->parent->name : std::string()});
  }
  std::sort(classes.begin(), classes.end(), [](const ClassInfo& a, const ClassInfo& b) { return a.name < b.name; });
  return classes;
}

std::vector<EnumInfo> Env::Enums() const {
  // Close does not clear the enumeration records, so without this call they would still be listed
  // after disposal.
  State();
  std::vector<EnumInfo> enums;
  for (const detail::EnumRecord& record : state_->enums) enums.push_back({record.name, record.values});
  std::sort(enums.begin(), enums.end(), [](const EnumInfo& a, const EnumInfo& b) { return a.name < b.name; });
  return enums;
}

}  // namespace gflua
