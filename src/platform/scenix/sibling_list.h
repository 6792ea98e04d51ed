#pragma once
// The ordered children of a transform, or the roots of a scene (engine-internal). Each object knows its
// slot, so a removal only leaves a hole, and the next read closes every hole in one pass: tearing down
// many siblings costs a pass over the list rather than a search of it per removal.

#include <cstddef>
#include <memory>
#include <vector>

namespace scenix {
class GameObject;
}

namespace scenix::detail {

class SiblingList {
 public:
  using Items = std::vector<std::shared_ptr<GameObject>>;

  void Add(std::shared_ptr<GameObject> object);
  // Does nothing for an object that is not in this list.
  void Remove(GameObject& object);
  void Clear();
  // Moves the object at `from` to `to`, both below size().
  void Move(std::size_t from, std::size_t to);

  const Items& items() const {
    if (holes_ > 0) Compact();
    return items_;
  }
  std::size_t size() const { return items_.size() - holes_; }
  bool empty() const { return size() == 0; }
  const std::shared_ptr<GameObject>& operator[](std::size_t index) const { return items()[index]; }
  Items::const_iterator begin() const { return items().begin(); }
  Items::const_iterator end() const { return items().end(); }
  std::size_t IndexOf(const GameObject& object) const;

 private:
  void Compact() const;
  void Renumber(std::size_t from, std::size_t to) const;

  mutable Items items_;
  mutable std::size_t holes_ = 0;
};

}  // namespace scenix::detail
