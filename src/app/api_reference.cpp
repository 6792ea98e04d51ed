// The API reference in Markdown: one section per namespace, each class with its members' signatures
// and descriptions as their registrations give them.

#include <fmt/format.h>

#include <algorithm>

#include "app/api_files.h"
#include "app/api_value_types.h"
#include "app/api_model.h"

namespace gfapp {
namespace {

using gflua::MemberInfo;

// Optional parameters nest, and their brackets close together at the end: a required path with
// optional mode and priority gives "path [, mode [, priority]]", and two optional ones alone give
// "[a [, b]]".
std::string ParamsText(const gflua::FunctionDoc& doc) {
  std::string text;
  int open = 0;
  for (const gflua::DocParam& p : doc.params) {
    const std::string sep = text.empty() ? "" : ", ";
    if (p.optional) {
      text += (text.empty() ? "[" : " [, ") + p.name;
      ++open;
    } else {
      text += sep + p.name;
    }
  }
  return text + std::string(open, ']');
}

// A member without overloads is a field or property and takes one line; a function takes one line
// for each overload, all with the same call text.
void WriteMember(std::string& out, const ApiClass& owner, const ApiMember& member) {
  if (member.overloads.empty()) {
    const bool readOnly = !member.info.writable;
    out += fmt::format("- `{}`: `{}`{}", CallText(owner, member), member.type, readOnly ? " (read-only)" : "");
    if (!member.description.empty()) out += " — " + member.description;
    out += "\n";
    return;
  }
  for (const ApiFunction& overload : member.overloads) {
    out += fmt::format("- `{}({}){}`", CallText(owner, member), ParamsText(overload.doc),
                       overload.doc.result.empty() ? "" : " -> " + overload.doc.result);
    if (!overload.doc.description.empty()) out += " — " + overload.doc.description;
    out += "\n";
  }
}

// Ranks the kinds for the listing: construction first, then what hangs on the class itself, then
// the members of an instance, methods last.
int Order(MemberInfo::Kind kind) {
  switch (kind) {
    case MemberInfo::Kind::Constructor:
      return 0;
    case MemberInfo::Kind::StaticProperty:
      return 1;
    case MemberInfo::Kind::Static:
      return 2;
    case MemberInfo::Kind::Property:
      return 3;
    case MemberInfo::Kind::Method:
      break;
  }
  return 4;
}

void WriteClass(std::string& out, const ApiClass& c) {
  out += "### " + c.name + "\n\n";
  if (!c.base.empty()) out += "Derives from `" + c.base + "`.\n\n";
  // One pass for each rank keeps members of equal rank in the model's order. The upper bound has
  // to match the highest rank Order returns, or members of a higher rank would be left out.
  for (int order = 0; order <= 4; ++order) {
    for (const ApiMember& member : c.members) {
      if (Order(member.info.kind) == order) WriteMember(out, c, member);
    }
  }
  if (const ValueType* value = FindValueType(c.name)) out += ValueFieldReference(*value);
  out += "\n";
}

void WriteEnum(std::string& out, const gflua::EnumInfo& e) {
  out += "### " + e.name + " (enumeration)\n\n";
  for (const auto& [name, value] : e.values) out += fmt::format("- `{}.{}` = {}\n", e.name, name, value);
  out += "\n";
}

}  // namespace

std::string ApiReference(const gflua::Env& env) {
  const ApiModel model = ReadApi(env);
  std::string out =
      "# gfhost script API\n\nMade by `gfhost types` from the host's bindings; regenerate rather than edit. "
      "`obj:` marks methods and fields of an instance; optional parameters are in brackets.\n\n";
  // Built from the names themselves rather than model.namespaces, so a prefix that directly holds
  // no class or enumeration gets no empty heading.
  std::vector<std::string> sections;
  for (const ApiClass& c : model.classes) sections.push_back(NamespaceOf(c.name));
  for (const gflua::EnumInfo& e : model.enums) sections.push_back(NamespaceOf(e.name));
  // std::unique drops only neighbouring duplicates, so the sort has to come first. It also moves
  // the empty namespace, the global classes, to the front.
  std::sort(sections.begin(), sections.end());
  sections.erase(std::unique(sections.begin(), sections.end()), sections.end());
  for (const std::string& section : sections) {
    out += "## " + (section.empty() ? std::string("Global classes") : section) + "\n\n";
    for (const ApiClass& c : model.classes) {
      if (NamespaceOf(c.name) == section) WriteClass(out, c);
    }
    for (const gflua::EnumInfo& e : model.enums) {
      if (NamespaceOf(e.name) == section) WriteEnum(out, e);
    }
  }
  // Value types that are bound classes were covered by WriteClass, so their names are passed on to
  // be skipped.
  std::vector<std::string> classNames;
  for (const ApiClass& c : model.classes) classNames.push_back(c.name);
  out += ValueTypeReference(classNames);
  return out;
}

}  // namespace gfapp
