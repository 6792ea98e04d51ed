#pragma once
// A line-oriented reader of the engine's YAML text files (scenes and object templates): one node per
// non-empty line, attached under the nearest earlier line with a smaller indent. It reads exactly the
// subset those files use (indents of spaces, "key: value" lines, single-quoted values over up to three
// lines, "--- !u!<class> &<file id>" document headers, inline maps split on demand), not general YAML.
//
// Nodes live in a tree that owns them all: a std::shared_ptr to any node keeps its whole tree alive, so
// Parent links stay valid for as long as anyone holds a node. A tree also owns an arena that the nodes'
// texts are allocated from (a scene file makes hundreds of thousands of them, freed all at once).

#include <cstddef>
#include <map>
#include <memory_resource>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yaml_detail {
class NodeTree;
}

class YAML {
 public:
  class Node;
  using NodePtr = std::shared_ptr<Node>;

  // The text written by the last Deserialize.
  std::string outPut;

  // The root of the parsed file; null when the file does not exist or is empty. The file must fit in
  // the calling thread's scratch buffer (GF::Error otherwise).
  static NodePtr Load(const std::string& path);
  // The root of the parsed text. Malformed headers and an unterminated quoted value raise GF::FormatError.
  static NodePtr LoadFromString(std::string_view content);
  // An inline map "{a: 1, b: 2}" split into nodes by key (pieces keep their spaces); empty without "{".
  // A part without ":" or a repeated key raises GF::FormatError.
  static std::map<std::string, NodePtr> DeserializeValue(std::string_view value);
  static std::string GeneralString(int n, std::string_view par);

  // The YAML text of the node's descendants (outPut is reset first); "" with "No Data" logged for null.
  std::string Deserialize(const Node* node);
  // Replaces the file with the text, UTF-8 without a byte-order mark.
  static void Write(const std::string& path, std::string_view text);
};

class YAML::Node {
  struct Key {
    explicit Key() = default;
  };

 public:
  // A root of a new tree of its own.
  static NodePtr Create();
  Node(Key, yaml_detail::NodeTree* tree, std::pmr::memory_resource* arena)
      : ClassId(arena), RootFileID(arena), Name(arena), Value(std::in_place, arena), tree_(tree) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::pmr::string ClassId;
  std::pmr::string RootFileID;
  std::pmr::string Name;
  std::optional<std::pmr::string> Value;  // "" at first; none for a line without ":"
  int depth = 0;
  // The result list of AttributeForGenerateCode.
  std::vector<Node*> Attribute;

  // The children in file order, linked through the nodes themselves (a tree of a scene has hundreds of
  // thousands of nodes; one allocation less per parent is most of the reader's time).
  class ChildList {
   public:
    class iterator {
     public:
      using value_type = Node*;
      using difference_type = std::ptrdiff_t;
      explicit iterator(Node* node = nullptr) : node_(node) {}
      Node* operator*() const { return node_; }
      iterator& operator++() {
        node_ = node_->next_sibling_;
        return *this;
      }
      iterator operator++(int) {
        iterator before = *this;
        ++*this;
        return before;
      }
      bool operator==(const iterator&) const = default;

     private:
      Node* node_;
    };
    explicit ChildList(const Node& parent) : parent_(parent) {}
    iterator begin() const { return iterator(parent_.first_child_); }
    iterator end() const { return iterator(); }
    std::size_t size() const { return parent_.child_count_; }
    bool empty() const { return parent_.child_count_ == 0; }
    // Walks the list: the i-th child; std::out_of_range past the end.
    Node* at(std::size_t i) const;
    Node* operator[](std::size_t i) const { return at(i); }

   private:
    const Node& parent_;
  };

  Node* Parent() const { return parent_; }
  // In file order; empty until the first child is added.
  ChildList Children() const { return ChildList(*this); }
  // This node, sharing ownership of its tree.
  NodePtr shared() const;

  // The node after this one in pre-order within `root`'s subtree (this one a part of it); null after the
  // last. Walks need no stack, so a chain of any depth (scripts build them with AddNode) is safe.
  Node* NextInPreOrder(const Node* root) const;

  // The deepest indent a file holds (the reader keeps indents in 8 bits). As a node goes under an
  // ancestor of smaller depth, this also bounds how deep a tree can nest.
  static constexpr int kMaxDepth = 255;

  // Appends a node under the nearest ancestor (starting here) whose depth is below currentDepth, which
  // must lie in 0..kMaxDepth (GF::ArgumentError otherwise).
  Node& AddNode(std::string_view key, std::optional<std::string_view> val, int currentDepth,
                std::string_view RootFileID, std::string_view ClassId);
  // The first node in pre-order from here whose Name equals name, both trimmed of white space.
  Node* Find(std::string_view name);
  // Appends every node in pre-order from here whose Name equals name exactly.
  void Find(std::string_view name, std::vector<Node*>& nodes);
  // Every descendant named exactly "m_Name" whose trimmed Value is not blank, in pre-order.
  std::vector<Node*>& AttributeForGenerateCode();
  void Parse() {}

 private:
  friend class yaml_detail::NodeTree;

  yaml_detail::NodeTree* tree_;
  Node* parent_ = nullptr;
  Node* first_child_ = nullptr;
  Node* last_child_ = nullptr;
  Node* next_sibling_ = nullptr;
  std::size_t child_count_ = 0;
};

// YAMLClassIDReference.GetClassIDReference: the engine's class name for a class id of a YAML header.
class YAMLClassIDReference {
 public:
  // "None" for a null id or one not in the table; the id must be the exact decimal text ("04" is none).
  static std::string GetClassIDReference(const std::optional<std::string>& id);
  // The number of ids the table knows.
  static int Count();
};
