// LuaLS definitions of the bound API: a "---@meta" file the language server reads for completion,
// hovers and checks of calls into the host.

#include <fmt/format.h>

#include <cctype>
#include <set>

#include "app/api_files.h"
#include "app/api_value_types.h"
#include "app/api_model.h"

namespace gfapp {
namespace {

// The cast keeps a char with its high bit set from reaching std::isalnum as a negative number, for
// which the call is undefined.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A Lua name for a doc parameter ("fn(bundle|nil)" -> "fn"), unique within the function.
std::string ParamName(const std::string& docName, std::size_t index, std::set<std::string>& used) {
  static const std::set<std::string> kKeywords = {"and",  "break", "do",   "else", "elseif", "end",
                                                  "false", "for",  "function", "goto", "if", "in",
                                                  "local", "nil",  "not",  "or",   "repeat", "return",
                                                  "then",  "true", "until", "while"};
  // Only the leading run of identifier characters is kept, so types, brackets or notes after the
  // name in the doc fall away.
  std::string name;
  for (char c : docName) {
    if (!IsIdentifierChar(c)) break;
    name += c;
  }
  // Each of these would break the Lua stub the name ends up in. The position, counted from 1,
  // stands in: "end" at index 2 becomes "arg3", and so does a missing name.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || kKeywords.contains(name)) {
    name = "arg" + std::to_string(index + 1);
  }
  while (!used.insert(name).second) name += "_";
  // The name is in used by now, so a later parameter asking for the same one gets underscores:
  // three named "x" come out as x, x_ and x__.
  return name;
}

// The parts of a list written "a, b(c, d), e" split at its top-level commas, trimmed.
std::vector<std::string> SplitTopLevel(const std::string& list) {
  std::vector<std::string> parts;
  // One counter serves all three bracket kinds; a comma splits only while it is 0, so "fun(a, b),
  // c" gives two parts and not three.
  int depth = 0;
  std::string current;
  for (char c : list) {
    if (c == '(' || c == '<' || c == '{') ++depth;
    if (c == ')' || c == '>' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  // An empty tail adds nothing, so an empty list gives no parts at all rather than one blank part.
  if (!current.empty()) parts.push_back(current);
  for (std::string& part : parts) {
    // A part of spaces alone ends up empty: the first search finds nothing and the erase takes the
    // whole text, then npos + 1 wraps to 0 for the second.
    part.erase(0, part.find_first_not_of(' '));
    part.erase(part.find_last_not_of(' ') + 1);
  }
  return parts;
}

// Declared ahead because LuaType and CallbackType call each other: a callback's argument or result
// may itself be a callback.
std::string LuaType(const std::string& type, const std::string& docName);

// A callback shape from the registry ("fun(number, number): boolean") with the argument names its
// doc gives ("fn(x, y)"), as the language server writes it: "fun(x: number, y: number): boolean".
std::string CallbackType(const std::string& shape, const std::string& docName) {
  // The scan starts behind "fun(" with that parenthesis already open and stops at its partner. In
  // "fun(number): boolean" close becomes 10, the arguments are the 6 characters from 4 on, and the
  // result starts at close + 3 = 13.
  std::size_t close = 4;
  for (int depth = 1; close < shape.size(); ++close) {
    if (shape[close] == '(') ++depth;
    if (shape[close] == ')' && --depth == 0) break;
  }
  std::vector<std::string> names;
  const std::size_t open = docName.find('(');
  // Names are taken only from a doc name that ends with its argument list. For "fn(x, y)", open is
  // 2 and the size 8, so 4 characters from 3 on are cut out: "x, y".
  if (open != std::string::npos && docName.back() == ')') {
    names = SplitTopLevel(docName.substr(open + 1, docName.size() - open - 2));
  }
  std::string args;
  // A fresh set for each callback: its argument names need to differ from one another, not from
  // those of the function that takes it.
  std::set<std::string> used;
  const std::vector<std::string> types = SplitTopLevel(shape.substr(4, close - 4));
  for (std::size_t i = 0; i < types.size(); ++i) {
    // The shape decides how many arguments there are. Names beyond it are dropped, and an argument
    // without a name becomes arg1, arg2 and so on.
    const std::string name = ParamName(i < names.size() ? names[i] : "", i, used);
    args += (args.empty() ? "" : ", ") + name + ": " + LuaType(types[i], "");
  }
  std::string results;
  if (shape.compare(close + 1, 2, ": ") == 0) {
    for (const std::string& result : SplitTopLevel(shape.substr(close + 3))) {
      results += (results.empty() ? ": " : ", ") + LuaType(result, "");
    }
  }
  return "fun(" + args + ")" + results;
}

// The language server's spelling of a registry type; a callback shows the arguments its doc names.
std::string LuaType(const std::string& type, const std::string& docName) {
  // The suffix of 7 characters comes off first, so an optional callback still reaches CallbackType
  // with its doc name: "fun(number) or nil" with "fn(x)" becomes "fun(x: number)|nil".
  if (type.ends_with(" or nil")) return LuaType(type.substr(0, type.size() - 7), docName) + "|nil";
  if (type == "several values") return "any";
  if (type.starts_with("fun(")) return CallbackType(type, docName);
  return type;
}

// Results written "a, b" in the doc are several returns.
std::vector<std::string> Results(const std::string& result) { return SplitTopLevel(result); }

// A parameter ready to be written out: the name is valid in Lua and unique in its function, the
// type already in the language server's spelling.
struct Param {
  std::string name;
  std::string type;
  bool optional;
};

std::vector<Param> ParamsOf(const ApiFunction& function) {
  std::vector<Param> params;
  std::set<std::string> used;
  for (std::size_t i = 0; i < function.params.size(); ++i) {
    const gflua::ParamInfo& info = function.params[i];
    // The variadic marker bypasses ParamName, which would find no identifier character in it and
    // turn it into an argN name.
    if (info.type == "...") {
      params.push_back({"...", "any", true});
      continue;
    }
    // The doc is matched by position and may be shorter than the registered list; the rest then
    // get argN names.
    const std::string docName = i < function.doc.params.size() ? function.doc.params[i].name : "";
    params.push_back({ParamName(docName, i, used), LuaType(info.type, docName), info.optional});
  }
  return params;
}

// Writes a function as a type, for the overload lines. A non-empty self becomes the first
// argument, and a non-empty fixedResult replaces the doc's result, as constructors need.
std::string FunType(const ApiFunction& function, const std::string& self, const std::string& fixedResult) {
  std::string text = "fun(";
  bool first = true;
  if (!self.empty()) {
    text += "self: " + self;
    first = false;
  }
  for (const Param& p : ParamsOf(function)) {
    text += (first ? "" : ", ") + (p.name == "..." ? "...: any" : p.name + (p.optional ? "?" : "") + ": " + p.type);
    first = false;
  }
  text += ")";
  const std::string result = fixedResult.empty() ? function.doc.result : fixedResult;
  if (!result.empty()) text += ": " + result;
  return text;
}

// The first overload supplies the description, the parameter and return lines and the stub itself;
// the others become overload lines above that stub. The member must have at least one overload.
void WriteFunction(std::string& out, const ApiClass& owner, const ApiMember& member) {
  const ApiFunction& first = member.overloads.front();
  if (!first.doc.description.empty()) out += "--- " + first.doc.description + "\n";
  for (const Param& p : ParamsOf(first)) {
    out += fmt::format("---@param {}{} {}\n", p.name, p.optional && p.name != "..." ? "?" : "", p.type);
  }
  for (const std::string& result : Results(first.doc.result)) out += "---@return " + result + "\n";
  const bool method = member.info.kind == gflua::MemberInfo::Kind::Method;
  for (std::size_t i = 1; i < member.overloads.size(); ++i) {
    // The fun(...) form has no colon syntax, so a method's overload has to name its self argument.
    out += "---@overload " + FunType(member.overloads[i], method ? owner.name : "", "") + "\n";
  }
  std::string names;
  for (const Param& p : ParamsOf(first)) names += (names.empty() ? "" : ", ") + p.name;
  out += fmt::format("function {}{}{}({}) end\n\n", owner.name, method ? ":" : ".", member.info.name, names);
}

// The argument names a callback field's description begins with ("function(id, bytes) called ...").
std::string FieldCallbackNames(const std::string& description) {
  // Either lead will do, since CallbackType reads only what stands between the parentheses.
  for (const std::string_view lead : {"function(", "fn("}) {
    if (!description.starts_with(lead)) continue;
    const std::size_t close = description.find(')');
    if (close != std::string::npos) return description.substr(0, close + 1);
  }
  return {};
}

// The order matters: the class, field and overload lines have to stand directly above the table
// assignment to belong to it, and the functions need that table, so they come last.
void WriteClassAnnotations(std::string& out, const ApiClass& c) {
  out += "---@class " + c.name + (c.base.empty() ? "" : " : " + c.base) + "\n";
  for (const ApiMember& member : c.members) {
    if (!member.overloads.empty()) continue;
    const std::string type = LuaType(member.type, FieldCallbackNames(member.description));
    out += fmt::format("---@field {} {}{}\n", member.info.name, type,
                       member.description.empty() ? "" : " " + member.description);
  }
  // A bound class that is also a value type gets the members its values carry here, because
  // ValueTypeAnnotations leaves bound classes out.
  if (const ValueType* value = FindValueType(c.name)) out += ValueFieldAnnotations(*value);
  for (const ApiMember& member : c.members) {
    if (member.info.kind != gflua::MemberInfo::Kind::Constructor) continue;
    // An overload on the class makes its name callable, and the class name as fixed result types
    // the new object.
    for (const ApiFunction& overload : member.overloads) out += "---@overload " + FunType(overload, "", c.name) + "\n";
  }
  out += c.name + " = {}\n\n";
  for (const ApiMember& member : c.members) {
    if (member.info.kind == gflua::MemberInfo::Kind::Static || member.info.kind == gflua::MemberInfo::Kind::Method) {
      WriteFunction(out, c, member);
    }
  }
}

void WriteEnumAnnotations(std::string& out, const gflua::EnumInfo& e) {
  out += "---@enum " + e.name + "\n" + e.name + " = {\n";
  for (const auto& [name, value] : e.values) out += fmt::format("  {} = {},\n", name, value);
  out += "}\n\n";
}

}  // namespace

// For a field or property both indexes are ignored. For a function, an overload out of range
// throws from at(), while a parameter out of range gives "".
std::string DocumentedCallbackType(const ApiMember& member, std::size_t overload, std::size_t param) {
  if (member.overloads.empty()) {
    return member.type.starts_with("fun(") ? LuaType(member.type, FieldCallbackNames(member.description)) : "";
  }
  const ApiFunction& function = member.overloads.at(overload);
  if (param >= function.params.size() || !function.params[param].type.starts_with("fun(")) return "";
  const std::string docName = param < function.doc.params.size() ? function.doc.params[param].name : "";
  return LuaType(function.params[param].type, docName);
}

std::string LuaTypeDefinitions(const gflua::Env& env) {
  const ApiModel model = ReadApi(env);
  std::string out = "---@meta\n-- Made by `gfhost types` from the host's bindings; regenerate rather than edit.\n\n";
  // Sorted order puts "GF" before "GF.Resource", so a parent table is assigned before a child is
  // set in it.
  for (const std::string& ns : model.namespaces) out += ns + " = {}\n";
  out += "\n";
  for (const ApiClass& c : model.classes) WriteClassAnnotations(out, c);
  for (const gflua::EnumInfo& e : model.enums) WriteEnumAnnotations(out, e);
  // The names already written above go along so that no value type gets a second class entry.
  std::vector<std::string> classNames;
  for (const ApiClass& c : model.classes) classNames.push_back(c.name);
  out += ValueTypeAnnotations(classNames);
  return out;
}

}  // namespace gfapp
