// YAML, YAML.Node and YAMLClassIDReference for the scripts.
//
// YAML.Load(path) -> YAML.Node or nil          YAML.LoadFromString(text) -> YAML.Node
// YAML.DeserializeValue(text) -> {key = YAML.Node}   YAML.GeneralString(n, par) -> string
// YAML() / YAML.New(): y.outPut, y:Deserialize(node) -> string, YAML.Write(path, text)
// YAML.Node() / YAML.Node.New(): node.Name, node.Value (nil for a line without ":"), node.ClassId,
//   node.RootFileID, node.depth (read/write); node.Parent, node.Children (nil until the first child),
//   node.Attribute; node:AddNode(key, val, depth, fileId, classId), node:Find(name) -> node or nil,
//   node:Find(name, list) appends every exact match to the Lua table list,
//   node:AttributeForGenerateCode() -> array, node:Parse()
// YAMLClassIDReference.GetClassIDReference(id) -> class name or "None"
//
//   local root = YAML.Load(path)
//   for i = 0, root:AttributeForGenerateCode().Length - 1 do print(root.Attribute[i].Value) end

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gflua/gflua.h"
#include "util/util_lua.h"
#include "util/yaml.h"

using NodeMap = std::map<std::string, YAML::NodePtr>;

template <>
struct gflua::Convert<NodeMap> {
  static int Push(lua_State* L, const NodeMap& entries) {
    lua_createtable(L, 0, static_cast<int>(entries.size()));
    for (const auto& [key, node] : entries) {
      Convert<std::string>::Push(L, key);
      Convert<YAML::NodePtr>::Push(L, node);
      lua_rawset(L, -3);
    }
    return 1;
  }
  static std::string Name(lua_State*) { return "table"; }
};

namespace GF::Utils {
namespace {

using Node = YAML::Node;
using NodePtr = YAML::NodePtr;

// The node's texts live in its tree's arena; Lua reads and writes them as strings.
template <std::pmr::string Node::*field>
std::string_view TextOf(const Node& n) {
  return n.*field;
}
template <std::pmr::string Node::*field>
void SetText(Node& n, std::string text) {
  n.*field = text;
}

NodePtr Shared(const Node* node) { return node ? node->shared() : nullptr; }

template <class Nodes>
std::vector<NodePtr> SharedAll(const Nodes& nodes) {
  std::vector<NodePtr> out;
  out.reserve(nodes.size());
  for (const Node* node : nodes) out.push_back(node->shared());
  return out;
}

void BindNode(gflua::Env& env) {
  env.Class<Node>("YAML.Node")
      .Factory(&Node::Create)
      .Static("New", &Node::Create)
      .Property("Name", &TextOf<&Node::Name>, &SetText<&Node::Name>)
      .Property(
          "Value",
          [](const Node& n) -> std::optional<std::string_view> {
            if (!n.Value) return std::nullopt;
            return std::string_view(*n.Value);
          },
          [](Node& n, std::optional<std::string> value) {
            if (value) {
              n.Value.emplace(*value, n.Name.get_allocator());
            } else {
              n.Value.reset();
            }
          })
      .Property("ClassId", &TextOf<&Node::ClassId>, &SetText<&Node::ClassId>)
      .Property("RootFileID", &TextOf<&Node::RootFileID>, &SetText<&Node::RootFileID>)
      .Field("depth", &Node::depth)
      .Property("Parent", [](const Node& n) { return Shared(n.Parent()); })
      .Property("Children",
                [](const Node& n) -> std::optional<std::vector<NodePtr>> {
                  if (n.Children().empty()) return std::nullopt;
                  return SharedAll(n.Children());
                })
      .Property("Attribute", [](const Node& n) { return SharedAll(n.Attribute); })
      .Method("AddNode",
              [](Node& n, std::string key, std::optional<std::string> val, int depth, std::string fileId,
                 std::string classId) {
                return n.AddNode(std::move(key), std::move(val), depth, std::move(fileId), std::move(classId))
                    .shared();
              })
      .Method("Find", [](Node& n, std::string name) { return Shared(n.Find(name)); })
      .Method("Find",
              [](Node& n, std::string name, gflua::Ref list) {
                if (!list.IsTable()) throw gflua::Error("YAML.Node.Find: the list must be a table");
                std::vector<Node*> found;
                n.Find(name, found);
                auto next = static_cast<lua_Integer>(list.Length());
                for (const Node* node : found) list.Set(++next, node->shared());
              })
      .Method("AttributeForGenerateCode", [](Node& n) { return SharedAll(n.AttributeForGenerateCode()); })
      .Method("Parse", &Node::Parse);
}

}  // namespace

void BindYaml(gflua::Env& env) {
  env.Class<YAML>("YAML")
      .Constructor<>()
      .Static("New", [] { return std::make_shared<YAML>(); })
      .Field("outPut", &YAML::outPut)
      .Static("Load", &YAML::Load)
      .Static("LoadFromString", [](std::string content) { return YAML::LoadFromString(content); })
      .Static("DeserializeValue", [](std::string value) { return YAML::DeserializeValue(value); })
      .Static("GeneralString", [](int n, std::string par) { return YAML::GeneralString(n, par); })
      .Method("Deserialize", [](YAML& y, const std::shared_ptr<Node>& node) { return y.Deserialize(node.get()); })
      .Static("Write", [](std::string path, std::string text) { YAML::Write(path, text); });
  BindNode(env);
  env.Class<YAMLClassIDReference>("YAMLClassIDReference")
      .Static("GetClassIDReference", &YAMLClassIDReference::GetClassIDReference);
}

}  // namespace GF::Utils
