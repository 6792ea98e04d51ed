/*
 * Turns the registrations held by a gflua::Env into an ApiModel. ReadApi creates the classes
 * first, then files each member under its class through ReadMember, which parses the docs and
 * settles result types, and derives the namespace list last. The name helpers work on dotted
 * strings alone, so they can be used on a finished model too.
 */
#include "app/api_model.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "gflua/env.h"
#include "gflua/error.h"

namespace gfapp {
namespace {

using gflua::MemberInfo;

// A doc line that does not read (the docs test names it) still yields a usable entry.
gflua::FunctionDoc ReadFunctionDoc(const std::string& text, const std::vector<gflua::ParamInfo>& params) {
  try {
    gflua::FunctionDoc doc = gflua::ParseFunctionDoc(text);
    if (gflua::DocMismatch(doc, params).empty()) return doc;
  } catch (const gflua::Error&) {
  }
  // Reached when parsing threw or the doc disagrees with the registered parameters. Names count
  // from 1 and a variadic stays "...", so two parameters of which the last is variadic become arg1
  // and "...".
  gflua::FunctionDoc plain;
  for (std::size_t i = 0; i < params.size(); ++i) {
    plain.params.push_back({params[i].type == "..." ? "..." : "arg" + std::to_string(i + 1), params[i].optional});
  }
  return plain;
}

// "string or nil" as the generated files write it: "string|nil" (also inside a callback's shape).
std::string TypeText(std::string type) {
  constexpr std::string_view kOrNil = " or nil";
  // The search resumes at the replaced spot: "string or nil" matches at 6 and becomes
  // "string|nil", then the rest is scanned for further matches.
  for (auto at = type.find(kOrNil); at != std::string::npos; at = type.find(kOrNil, at)) {
    type.replace(at, kOrNil.size(), "|nil");
  }
  return type;
}

ApiMember ReadMember(const MemberInfo& info) {
  ApiMember member{info, {}, {}, {}};
  if (info.kind == MemberInfo::Kind::Property || info.kind == MemberInfo::Kind::StaticProperty) {
    member.type = TypeText(info.results.front());
    member.description = info.docs.front();
    return member;
  }
  // overloads, docs and results are parallel lists, so one index must be valid in all three. A
  // result named by the doc wins over the registered type.
  for (std::size_t i = 0; i < info.overloads.size(); ++i) {
    ApiFunction function{info.overloads[i], ReadFunctionDoc(info.docs[i], info.overloads[i])};
    if (function.doc.result.empty()) function.doc.result = TypeText(info.results[i]);
    member.overloads.push_back(std::move(function));
  }
  return member;
}

}  // namespace

std::string NamespaceOf(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::string ShortName(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string CallText(const ApiClass& owner, const ApiMember& member) {
  switch (member.info.kind) {
    case MemberInfo::Kind::Constructor:
      return owner.name;
    case MemberInfo::Kind::Method:
      return "obj:" + member.info.name;
    case MemberInfo::Kind::Property:
      return "obj." + member.info.name;
    case MemberInfo::Kind::Static:
    case MemberInfo::Kind::StaticProperty:
      break;
  }
  return owner.name + "." + member.info.name;
}

ApiModel ReadApi(const gflua::Env& env) {
  ApiModel model;
  // Holds positions, not pointers, because model.classes may reallocate while it grows.
  std::map<std::string, std::size_t> classIndex;
  for (const gflua::ClassInfo& info : env.Classes()) {
    classIndex[info.name] = model.classes.size();
    model.classes.push_back({info.name, info.base, {}});
  }
  // at() throws std::out_of_range for a member whose class was not registered. Members keep their
  // registration order within the class.
  for (const MemberInfo& info : env.Members()) model.classes[classIndex.at(info.className)].members.push_back(ReadMember(info));
  model.enums = env.Enums();
  std::set<std::string> prefixes;
  auto addPrefixes = [&](const std::string& name) {
    // "GF.Resource.ResourceManager" adds "GF.Resource", then "GF", and stops at the empty string.
    for (std::string ns = NamespaceOf(name); !ns.empty(); ns = NamespaceOf(ns)) prefixes.insert(ns);
  };
  for (const ApiClass& c : model.classes) addPrefixes(c.name);
  for (const gflua::EnumInfo& e : model.enums) addPrefixes(e.name);
  // Has to follow both loops above, since either can add a class's own name as a prefix.
  for (const ApiClass& c : model.classes) prefixes.erase(c.name);  // a class that also holds names
  model.namespaces.assign(prefixes.begin(), prefixes.end());
  return model;
}

}  // namespace gfapp
