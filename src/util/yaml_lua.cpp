// YAML, YAML.Node and YAMLClassIDReference for the scripts.
//
//   local root = YAML.Load(path)
//   for i = 0, root:AttributeForGenerateCode().Length - 1 do print(root.Attribute[i].Value) end

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/errors.h"
#include "gflua/gflua.h"
#include "util/util_lua.h"
#include "util/yaml.h"

using NodeMap = std::map<std::string, YAML::NodePtr>;

// Turns the map that DeserializeValue returns into one Lua table, with each entry's key as a
// string field and its node as the value.
template <>
struct gflua::Convert<NodeMap> {
  static int Push(lua_State* L, const NodeMap& entries) {
    // The entry count only presizes the hash part; the array part stays at 0 because the keys are
    // strings.
    lua_createtable(L, 0, static_cast<int>(entries.size()));
    for (const auto& [key, node] : entries) {
      Convert<std::string>::Push(L, key);
      Convert<YAML::NodePtr>::Push(L, node);
      // With key and node on top, the table sits at -3. lua_rawset pops both, so the table is on
      // top again for the next entry. This depends on each of the two pushes leaving exactly one
      // value.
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
  // The result is a view into the node's own string, with no copy, so it is valid only until that
  // text is changed or its tree is freed.
  return n.*field;
}
template <std::pmr::string Node::*field>
void SetText(Node& n, std::string text) {
  // The two string types use different allocators, so the characters are copied into the node's
  // string and the argument's buffer is never taken over.
  n.*field = text;
}

// Lets optional links such as Parent or a failed Find pass through as a null pointer, since
// shared() needs a real node to be called on.
NodePtr Shared(const Node* node) { return node ? node->shared() : nullptr; }

// Builds a new vector on each call, so the result is a snapshot: nodes added to the tree later do
// not appear in it. The pointers must not be null, and each one keeps the whole tree alive, not
// just its own node.
template <class Nodes>
std::vector<NodePtr> SharedAll(const Nodes& nodes) {
  std::vector<NodePtr> out;
  out.reserve(nodes.size());
  for (const Node* node : nodes) out.push_back(node->shared());
  return out;
}

// Registers the node class. Raw node pointers from the tree go through Shared, SharedAll or
// shared() before they reach a script, so a node held by Lua stays valid even after the script
// drops the root.
void BindNode(gflua::Env& env) {
  env.Class<Node>("YAML.Node")
      .Factory(&Node::Create, "-> YAML.Node  a new empty YAML node (no name, value \"\", depth 0)")
      .Static("New", &Node::Create, "-> YAML.Node  a new empty YAML node (no name, value \"\", depth 0)")
      .Property("Name", &TextOf<&Node::Name>, &SetText<&Node::Name>,
          "the node's key: its line's text before the first \":\" (the whole line without one)")
      .Property(
          "Value",
          [](const Node& n) -> std::optional<std::string_view> {
            // Absent and empty are different values here: a line "key:" has the value "", while a
            // bare line "key" has none and reads as nil.
            if (!n.Value) return std::nullopt;
            return std::string_view(*n.Value);
          },
          [](Node& n, std::optional<std::string> value) {
            if (value) {
              // A string built in place does not inherit the tree's memory by itself, so the
              // allocator is taken from Name, which keeps the new value in the same arena as the
              // node's other texts.
              n.Value.emplace(*value, n.Name.get_allocator());
            } else {
              // Assigning nil makes the node a bare key again, and Deserialize then writes its
              // line without a colon.
              n.Value.reset();
            }
          }, "the text after the first \":\", as written (a leading space included); nil for a line without \":\"")
      .Property("ClassId", &TextOf<&Node::ClassId>, &SetText<&Node::ClassId>,
          "the class id of a document; set only on the first node after a header, else \"\"")
      .Property("RootFileID", &TextOf<&Node::RootFileID>, &SetText<&Node::RootFileID>,
          "the file id of the document the node belongs to")
      .Property("depth", [](const Node& n) { return n.depth; },
                [](Node& n, int depth) {
                  // The check comes before the assignment, so a rejected number leaves the old
                  // depth in place.
                  if (depth < 0 || depth > Node::kMaxDepth)
                    throw GF::ArgumentError("YAML.Node.depth: " + std::to_string(depth) + " is not in 0..255");
                  // Only the number changes; the node keeps its parent and children. The new depth
                  // shows up in the indent Deserialize writes and in the ancestor a later AddNode
                  // picks.
                  n.depth = depth;
                },
                "the nesting depth (the indent of its line, 0..255)")
      .Property("Parent", [](const Node& n) { return Shared(n.Parent()); }, "the enclosing node; nil for the root")
      .Property("Children",
                [](const Node& n) -> std::optional<std::vector<NodePtr>> {
                  // A leaf gives nil rather than an empty list, so a script has to test for nil
                  // before it loops. Attribute differs: it gives an empty list.
                  if (n.Children().empty()) return std::nullopt;
                  return SharedAll(n.Children());
                }, "the child nodes (nil when there are none)")
      .Property("Attribute", [](const Node& n) { return SharedAll(n.Attribute); },
          "the list the last AttributeForGenerateCode filled")
      .Method("AddNode",
              [](Node& n, std::string key, std::optional<std::string> val, int depth, std::string fileId,
                 std::string classId) {
                // AddNode takes views and copies the characters into the new node, so the strings
                // held by this lambda only need to last until the call returns.
                return n.AddNode(std::move(key), std::move(val), depth, std::move(fileId), std::move(classId))
                    .shared();
              }, "key, [value], depth, fileId, classId -> YAML.Node  adds a node below the ancestor of this node its "
          "depth places it under and answers it")
      .Method("Find", [](Node& n, std::string name) { return Shared(n.Find(name)); },
          "name -> YAML.Node  this node or the first below it, in pre-order, whose trimmed name is name; nil "
          "when there is none")
      .Method("Find",
              [](Node& n, std::string name, gflua::Ref list) {
                if (!list.IsTable()) throw gflua::Error("YAML.Node.Find: the list must be a table");
                // The matches are gathered before the Lua list is touched, so the tree walk is
                // finished by the time the first entry is stored.
                std::vector<Node*> found;
                n.Find(name, found);
                // Lua lists start at 1 and next is raised before each store, so existing entries
                // are kept: with 3 entries in the list, the first match goes to index 4.
                auto next = static_cast<lua_Integer>(list.Length());
                for (const Node* node : found) list.Set(++next, node->shared());
              },
              "name, list  appends this node and every node below whose name is exactly name to a Lua list; "
              "answers nil")
      .Method("AttributeForGenerateCode", [](Node& n) { return SharedAll(n.AttributeForGenerateCode()); },
          "-> YAML.Node[]  every node below (in pre-order) named exactly \"m_Name\" with a value that is "
          "not blank, kept in Attribute")
      .Method("Parse", &Node::Parse, "does nothing (a node is parsed when its text is loaded)");
}

}  // namespace

// Registers the reader class, the node class and the class id lookup. The small lambdas take
// std::string by value where the C++ functions take a view, so the script's text has an owner for
// the length of the call. Deserialize passes on the raw pointer, so a null node reaches its own
// null check.
void BindYaml(gflua::Env& env) {
  env.Class<YAML>("YAML")
      .Constructor<>("-> YAML  a new YAML reader")
      .Static("New", [] { return std::make_shared<YAML>(); }, "-> YAML  a new YAML reader")
      .Field("outPut", &YAML::outPut, "the text the last Deserialize produced")
      .Static("Load", &YAML::Load,
          "path -> YAML.Node  the root of the parsed YAML file; nil when the file does not exist or is empty")
      .Static("LoadFromString", [](std::string content) { return YAML::LoadFromString(content); },
          "content -> YAML.Node  the root of the parsed YAML text")
      .Static("DeserializeValue", [](std::string value) { return YAML::DeserializeValue(value); },
          "value -> table  the entries of an inline map in braces (\"{a: 1, b: 2}\") as key to YAML.Node; an "
          "empty table for text without \"{\"")
      .Static("GeneralString", [](int n, std::string par) { return YAML::GeneralString(n, par); },
          "count, text -> string  text repeated count times (\"\" for count <= 0)")
      .Method("Deserialize", [](YAML& y, const std::shared_ptr<Node>& node) { return y.Deserialize(node.get()); },
          "[node] -> string  the YAML text of every node below node (outPut starts empty)")
      .Static("Write", [](std::string path, std::string text) { YAML::Write(path, text); },
          "path, text  replaces the file with the text, UTF-8 without a byte-order mark");
  BindNode(env);
  env.Class<YAMLClassIDReference>("YAMLClassIDReference")
      .Static("GetClassIDReference", &YAMLClassIDReference::GetClassIDReference,
          "[id] -> string  the class name the engine gives a class id (\"None\" for an unknown id or nil)");
}

}  // namespace GF::Utils
