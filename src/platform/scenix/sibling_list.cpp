/*
 * Keeps shared pointers in order and a matching slot number in each object, so a removal finds its
 * entry without a search and Compact restores the numbering later.
 */
#include "scenix/sibling_list.h"

#include <algorithm>
#include <utility>

#include "scenix/game_object.h"

namespace scenix::detail {

void SiblingList::Add(std::shared_ptr<GameObject> object) {
  object->sibling_slot_ = items_.size();
  items_.push_back(std::move(object));
}

void SiblingList::Remove(GameObject& object) {
  const std::size_t slot = object.sibling_slot_;
  if (slot >= items_.size() || items_[slot].get() != &object) return;  // not in this list
  // The null keeps later slot numbers valid until Compact; size() subtracts the holes meanwhile.
  items_[slot].reset();
  ++holes_;
}

void SiblingList::Clear() {
  items_.clear();
  holes_ = 0;
}

void SiblingList::Move(std::size_t from, std::size_t to) {
  // Both positions count live objects, so holes must go before they serve as indexes.
  if (holes_ > 0) Compact();
  auto first = items_.begin();
  if (from < to) {
    // With A B C D, moving 0 to 2 gives B C A D, and only slots 0 to 2 are renumbered.
    std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                first + static_cast<std::ptrdiff_t>(to) + 1);
    Renumber(from, to + 1);
  } else if (to < from) {
    std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                first + static_cast<std::ptrdiff_t>(from) + 1);
    Renumber(to, from + 1);
  }
}

std::size_t SiblingList::IndexOf(const GameObject& object) const {
  if (holes_ > 0) Compact();
  return object.sibling_slot_;
}

void SiblingList::Compact() const {
  std::erase(items_, nullptr);
  holes_ = 0;
  Renumber(0, items_.size());
}

void SiblingList::Renumber(std::size_t from, std::size_t to) const {
  for (std::size_t i = from; i < to; ++i) items_[i]->sibling_slot_ = i;
}

}  // namespace scenix::detail
