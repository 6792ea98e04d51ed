/*
 * Stores a YAML tree and provides the walks and searches over it. A NodeTree owns the nodes in
 * fixed chunks and their texts in an arena, and both go away together when the last handle to any
 * node is dropped. Nodes are linked by raw parent, child and sibling pointers, which works because
 * a node never moves once made. AddNode places a new node by its depth, relative to the node it is
 * called on. Both Find forms and AttributeForGenerateCode share one pre-order walk that follows
 * the links without recursion.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "files/errors.h"
#include "util/yaml.h"

namespace yaml_detail {

// Texts of one tree, bump-allocated from blocks that stay below the C allocator's mapping threshold, so
// a parse reuses the heap rather than mapping (and faulting in) fresh pages; freed with the tree.
class TextArena final : public std::pmr::memory_resource {
 public:
  TextArena() = default;
  // The destructor frees the recorded blocks, so a copy would free them a second time.
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;
  ~TextArena() override {
    for (void* block : blocks_) std::free(block);
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{32} << 10;

  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    // Anything over a quarter block (8192 bytes) gets its own allocation. The current block stays
    // in use for small texts, and a small request fits in a fresh block.
    if (bytes > kBlock / 4) return Keep(std::max(bytes, alignment));
    // Rounds the offset up to the alignment, which must be a power of two: used_ 13 with alignment
    // 8 gives (13 + 7) & ~7 = 16.
    std::size_t at = (used_ + alignment - 1) & ~(alignment - 1);
    if (block_ == nullptr || at + bytes > kBlock) {
      block_ = static_cast<std::byte*>(Keep(kBlock));
      at = 0;
    }
    used_ = at + bytes;
    return block_ + at;
  }
  // Single texts are not given back, so when a string outgrows its buffer the old one stays
  // occupied until the tree is destroyed.
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  // Only the same arena counts as equal, so a string moved to another tree has its characters
  // copied instead of handing over a buffer that its old tree will free.
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  void* Keep(std::size_t bytes) {
    void* block = std::malloc(bytes);
    if (block == nullptr) throw std::bad_alloc();
    blocks_.push_back(block);
    return block;
  }

  std::vector<void*> blocks_;
  std::byte* block_ = nullptr;
  std::size_t used_ = 0;
};

// Owns every node of one tree, made in chunks so that nodes never move and cost no allocation each.
class NodeTree : public std::enable_shared_from_this<NodeTree> {
 public:
  NodeTree() = default;
  NodeTree(const NodeTree&) = delete;
  NodeTree& operator=(const NodeTree&) = delete;
  ~NodeTree() {
    for (std::size_t c = 0; c < chunks_.size(); ++c) {
      // Only the last chunk can be partly filled: with 130 nodes the first holds 128 and the
      // second 2. Slots past used_ were never constructed and must not be destroyed.
      std::size_t count = c + 1 == chunks_.size() ? used_ : kChunkNodes;
      for (std::size_t i = 0; i < count; ++i) At(c, i).~Node();
    }
  }

  YAML::Node& Make() {
    if (chunks_.empty() || used_ == kChunkNodes) {
      chunks_.push_back(std::make_unique<Chunk>());
      used_ = 0;
    }
    return *new (&At(chunks_.size() - 1, used_++)) YAML::Node(YAML::Node::Key{}, this, &arena_);
  }

 private:
  static constexpr std::size_t kChunkNodes = 128;
  struct Chunk {
    // Raw bytes, so a new chunk runs no node constructors; Make builds each node in its slot when
    // it is needed.
    alignas(YAML::Node) std::byte storage[sizeof(YAML::Node) * kChunkNodes];
  };

  YAML::Node& At(std::size_t chunk, std::size_t index) {
    return reinterpret_cast<YAML::Node*>(chunks_[chunk]->storage)[index];
  }

  // Declared first: the nodes' texts live in it, so it goes last.
  TextArena arena_;
  // Growing this vector moves only the pointers to the chunks, so node addresses stay the same.
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::size_t used_ = 0;
};

}  // namespace yaml_detail

namespace {

// Takes an unsigned char because std::isspace is undefined for negative values, which bytes above
// 127 can be as plain char.
bool IsTrimmed(unsigned char c) { return std::isspace(c) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsTrimmed(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Pre-order from `root` (itself first); stops when visit returns false.
template <class Visit>
void PreOrder(YAML::Node* root, Visit& visit) {
  for (YAML::Node* node = root; node != nullptr && visit(node); node = node->NextInPreOrder(root)) {
  }
}

}  // namespace

YAML::Node* YAML::Node::ChildList::at(std::size_t i) const {
  // Checked first, because the walk below follows sibling links and has no end test of its own.
  if (i >= size()) throw std::out_of_range("YAML.Node: child " + std::to_string(i) + " of " + std::to_string(size()));
  iterator it = begin();
  while (i-- > 0) ++it;
  return *it;
}

YAML::Node* YAML::Node::NextInPreOrder(const Node* root) const {
  if (first_child_ != nullptr) return first_child_;
  // Climbs until an ancestor has a next sibling. If root holds a and b, and a holds a1, then a1
  // leads up to a and across to b. Reaching root ends the walk before root's own siblings are
  // looked at.
  for (const Node* node = this; node != root && node != nullptr; node = node->parent_) {
    if (node->next_sibling_ != nullptr) return node->next_sibling_;
  }
  return nullptr;
}

YAML::NodePtr YAML::Node::Create() {
  auto tree = std::make_shared<yaml_detail::NodeTree>();
  // The pointer addresses the node but shares ownership of the tree, so one handle keeps every
  // node and text alive.
  return NodePtr(tree, &tree->Make());
}

YAML::NodePtr YAML::Node::shared() const { return NodePtr(tree_->shared_from_this(), const_cast<Node*>(this)); }

YAML::Node& YAML::Node::AddNode(std::string_view key, std::optional<std::string_view> val, int currentDepth,
                                std::string_view rootFileID, std::string_view classId) {
  // Tested before Make, so a refused depth adds nothing to the tree.
  if (currentDepth < 0 || currentDepth > kMaxDepth) {
    throw GF::ArgumentError("YAML.Node.AddNode: the depth " + std::to_string(currentDepth) + " is not in 0.." +
                            std::to_string(kMaxDepth));
  }
  // Climbs to the nearest ancestor that is shallower than the new node. From a node at depth 4
  // under one at depth 2, adding at depth 2 passes both and lands beside the depth 2 node. The
  // root has no parent, so the climb ends there even for depth 0.
  Node* parent = this;
  while (currentDepth <= parent->depth && parent->parent_ != nullptr) parent = parent->parent_;
  Node& node = tree_->Make();
  node.Name = key;
  if (val) {
    *node.Value = *val;
  } else {
    node.Value.reset();
  }
  node.depth = currentDepth;
  node.RootFileID = rootFileID;
  node.ClassId = classId;
  node.parent_ = parent;
  // Appending through last_child_ keeps the children in the order they were added without walking
  // the list.
  if (parent->last_child_) {
    parent->last_child_->next_sibling_ = &node;
  } else {
    parent->first_child_ = &node;
  }
  parent->last_child_ = &node;
  ++parent->child_count_;
  return node;
}

YAML::Node* YAML::Node::Find(std::string_view name) {
  const std::string_view wanted = Trim(name);
  Node* found = nullptr;
  auto visit = [&](Node* node) {
    // Both sides are trimmed, so " m_Name" matches "m_Name"; the list form below compares the
    // names exactly.
    if (Trim(node->Name) != wanted) return true;
    found = node;
    return false;
  };
  PreOrder(this, visit);
  return found;
}

// Appends to nodes without clearing it, and visits the whole subtree because the visitor never
// stops the walk.
void YAML::Node::Find(std::string_view name, std::vector<Node*>& nodes) {
  auto visit = [&](Node* node) {
    if (node->Name == name) nodes.push_back(node);
    return true;
  };
  PreOrder(this, visit);
}

std::vector<YAML::Node*>& YAML::Node::AttributeForGenerateCode() {
  // The result is this node's own member, so the next call on the same node overwrites what an
  // earlier caller still refers to.
  Attribute.clear();
  auto visit = [&](Node* node) {
    // A bare "m_Name" line has no value at all; it names nothing, like a blank one.
    if (node != this && node->Name == "m_Name" && node->Value && !Trim(*node->Value).empty()) {
      Attribute.push_back(node);
    }
    return true;
  };
  PreOrder(this, visit);
  return Attribute;
}
