// A luacheck configuration with the standard "gfhost": every bound class, enumeration and static member
// as a field of its global, so a misspelled host member in a game script is flagged.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>

#include "app/api_files.h"
#include "app/api_model.h"
#include "gflua/env.h"
#include "script_host/lua_module.h"

namespace gfapp {
namespace {

// A global or field with the fields below it.
struct FieldNode {
  bool writable = false;
  bool open = false;  // holds values whose fields the bindings do not fix (tables, functions)
  std::map<std::string, std::unique_ptr<FieldNode>> fields;

  FieldNode& At(const std::string& dotted) {
    FieldNode* node = this;
    std::size_t start = 0;
    while (start <= dotted.size()) {
      std::size_t end = std::min(dotted.find('.', start), dotted.size());
      auto& child = node->fields[dotted.substr(start, end - start)];
      if (!child) child = std::make_unique<FieldNode>();
      node = child.get();
      start = end + 1;
    }
    return *node;
  }
};

void Write(std::string& out, const std::string& name, const FieldNode& node, int depth) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out += fmt::format("{}[\"{}\"] = {{", indent, name);
  if (node.writable) out += " read_only = false,";
  if (node.open) out += " other_fields = true,";
  if (!node.fields.empty()) {
    out += " fields = {\n";
    for (const auto& [child, sub] : node.fields) Write(out, child, *sub, depth + 1);
    out += indent + "},";
  }
  out += " },\n";
}

using Kind = gflua::MemberInfo::Kind;

// What scripts reach on an instance of a class: its methods and properties and its bases'.
void AddInstanceFields(FieldNode& node, const ApiModel& model, const std::string& className) {
  for (std::string name = className; !name.empty();) {
    auto it = std::find_if(model.classes.begin(), model.classes.end(), [&](const ApiClass& c) { return c.name == name; });
    if (it == model.classes.end()) return;
    for (const ApiMember& member : it->members) {
      if (member.info.kind == Kind::Method) node.At(member.info.name);
      if (member.info.kind == Kind::Property) {
        // A property's value is another object (a transform, a colour): its fields are not followed.
        FieldNode& field = node.At(member.info.name);
        field.writable = member.info.writable;
        field.open = true;
      }
    }
    name = it->base;
  }
}

bool IsClass(const ApiModel& model, const std::string& name) {
  return std::any_of(model.classes.begin(), model.classes.end(), [&](const ApiClass& c) { return c.name == name; });
}

// What scripts reach on a class table: its static members and methods, and its bases' (the class table
// inherits them: GameObject.DontDestroyOnLoad is Object's).
void AddClassFields(FieldNode& node, const ApiModel& model, const ApiClass& cls) {
  for (const ApiClass* c = &cls; c != nullptr;) {
    for (const ApiMember& member : c->members) {
      if (member.info.kind == Kind::Constructor || member.info.kind == Kind::Property) continue;
      // Class.Method(object, ...) reaches methods too.
      FieldNode& field = node.At(member.info.name);
      if (member.info.kind != Kind::StaticProperty) continue;
      field.writable = member.info.writable;
      std::string type = member.type;
      if (type.ends_with("|nil")) type.resize(type.size() - 4);
      if (IsClass(model, type)) {
        AddInstanceFields(field, model, type);
      } else {
        field.open = true;
      }
    }
    auto base = std::find_if(model.classes.begin(), model.classes.end(),
                             [&](const ApiClass& other) { return !c->base.empty() && other.name == c->base; });
    c = base == model.classes.end() ? nullptr : &*base;
  }
}

void AddTableKeys(FieldNode& node, lua_State* L, int index) {
  index = lua_absindex(L, index);
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING) node.At(lua_tostring(L, -2));
    lua_pop(L, 1);
  }
}

// Globals the environment holds beyond Lua's own and the bound classes (value types made in Lua, such
// as Vector3), with the names their tables and their metatables' __index tables hold.
void AddOtherGlobals(FieldNode& root, const gflua::Env& env) {
  lua_State* L = env.State();
  lua_State* plain = luaL_newstate();
  luaL_openlibs(plain);
  lua_pushglobaltable(L);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING) {
      const std::string name = lua_tostring(L, -2);
      const bool standard = lua_getglobal(plain, name.c_str()) != LUA_TNIL;
      lua_pop(plain, 1);
      if (!standard && !root.fields.contains(name)) {
        FieldNode& node = root.At(name);
        if (lua_istable(L, -1)) {
          AddTableKeys(node, L, -1);
          if (lua_getmetatable(L, -1)) {
            // Names an __index function answers (Vector3.zero, Color.red) cannot be listed.
            const int index = lua_getfield(L, -1, "__index");
            if (index == LUA_TTABLE) AddTableKeys(node, L, -1);
            if (index == LUA_TFUNCTION) node.open = true;
            lua_pop(L, 2);
          }
        } else {
          node.open = true;
        }
      }
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  lua_close(plain);
}

}  // namespace

std::string LuacheckStandard(const gflua::Env& env) {
  const ApiModel model = ReadApi(env);
  FieldNode root;
  for (const ApiClass& c : model.classes) AddClassFields(root.At(c.name), model, c);
  for (const gflua::EnumInfo& e : model.enums) {
    FieldNode& node = root.At(e.name);
    for (const auto& [name, value] : e.values) node.At(name);
  }
  AddOtherGlobals(root, env);
  std::string out =
      "-- Made by `gfhost types` from the host's bindings; regenerate rather than edit.\n"
      "-- luacheck --config lint/gfhost.luacheckrc GAME_SCRIPTS\n"
      "stds.gfhost = {\n  globals = {\n";
  for (std::string_view hook : GF::LuaModule::ScriptHooks()) out += fmt::format("    \"{}\",\n", hook);
  out += "  },\n  read_globals = {\n";
  for (const auto& [name, node] : root.fields) Write(out, name, *node, 2);
  // Host callbacks pass fixed arguments that a handler often leaves unused.
  out += "  },\n}\nstd = \"lua54+gfhost\"\nunused_args = false\n";
  return out;
}

}  // namespace gfapp
