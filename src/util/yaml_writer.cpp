// YAML's text side: writing a tree back out, splitting inline maps, repeating texts.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "files/errors.h"
#include "scenix/log.h"
#include "util/yaml.h"

namespace {

// In pre-order, without recursion: a script-built chain may be far deeper than any file.
void WriteDescendants(const YAML::Node& root, std::string& out) {
  // Starts at the node after root, so root itself is not written; in a parsed tree it stands for
  // no line of the text.
  for (const YAML::Node* node = root.NextInPreOrder(&root); node != nullptr; node = node->NextInPreOrder(&root)) {
    // A script may give any depth; a negative one indents nothing.
    out.append(static_cast<std::size_t>(std::max(node->depth, 0)), ' ');
    out += node->Name;
    if (node->Value) {
      // The colon is written only when there is a value, and nothing is put after it, since the
      // value still holds its leading space: "a" and " 1" give "a: 1".
      out += ':';
      out += *node->Value;
    }
    out += '\n';
  }
}

}  // namespace

std::string YAML::Deserialize(const Node* node) {
  // Cleared before the null check, so a call without a node leaves no text from an earlier one.
  outPut.clear();
  if (node == nullptr) {
    scenix::Log::Info("No Data");
    return {};
  }
  WriteDescendants(*node, outPut);
  return outPut;
}

void YAML::Write(const std::string& path, std::string_view text) {
  // A failed removal, for instance because there is no such file yet, is not an error; opening the
  // file below decides.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw GF::Error("YAML: cannot write " + path);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw GF::Error("YAML: cannot write " + path);
}

std::string YAML::GeneralString(int n, std::string_view par) {
  std::string text;
  // Returns before the cast below, which would turn a negative count into a huge size.
  if (n <= 0) return text;
  text.reserve(par.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) text += par;
  return text;
}

std::map<std::string, YAML::NodePtr> YAML::DeserializeValue(std::string_view value) {
  std::map<std::string, NodePtr> entries;
  if (value.find('{') == std::string_view::npos) return entries;
  std::string inner;
  for (char c : value) {
    // Braces are dropped wherever they stand, so nested maps are flattened into the outer text.
    if (c != '{' && c != '}') inner.push_back(c);
  }
  std::string_view rest = inner;
  while (true) {
    std::size_t comma = rest.find(',');
    std::string_view part = rest.substr(0, comma);
    std::size_t colon = part.find(':');
    // An empty part also ends here, so "{}" and a trailing comma both throw.
    if (colon == std::string_view::npos) {
      throw GF::FormatError("YAML inline map: the entry '" + std::string(part) + "' has no \":\"");
    }
    // Keys and values are not trimmed: "{a: 1, b: 2}" gives "a" with " 1" and " b" with " 2".
    std::string key(part.substr(0, colon));
    std::string_view piece = part.substr(colon + 1);
    // Each entry is the root of its own tree, so it can outlive the map and the other entries.
    NodePtr node = Node::Create();
    node->Name = key;
    // Keeps only the text up to a second colon: "a:b:c" gives "a" the value "b".
    node->Value = std::string(piece.substr(0, piece.find(':')));
    if (!entries.emplace(key, std::move(node)).second) {
      throw GF::FormatError("YAML inline map: the key '" + key + "' is repeated");
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return entries;
}
