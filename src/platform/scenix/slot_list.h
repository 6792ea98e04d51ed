#pragma once
// A dense list with stable handles (engine-internal). Items sit packed, so a walk touches nothing else;
// an item leaves by taking the last one into its place. A handle (slot index + version) finds its item
// in O(1) wherever it has moved, and goes stale once the item has left, even if the slot is reused.

#include <cstdint>
#include <utility>
#include <vector>

namespace scenix::detail {

struct SlotHandle {
  static constexpr std::uint32_t kNone = ~0u;
  std::uint32_t index = kNone;
  std::uint32_t version = 0;

  bool valid() const { return index != kNone; }
};

template <class T>
class SlotList {
 public:
  SlotHandle Insert(T item) {
    std::uint32_t index;
    if (free_ != SlotHandle::kNone) {
      index = free_;
      free_ = slots_[index].at;
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    }
    slots_[index].at = static_cast<std::uint32_t>(items_.size());
    items_.push_back(std::move(item));
    owners_.push_back(index);
    return {index, slots_[index].version};
  }

  // Ignores a stale handle.
  void Erase(SlotHandle handle) {
    if (!Live(handle)) return;
    Slot& slot = slots_[handle.index];
    const std::uint32_t at = slot.at;
    if (at + 1 != items_.size()) {
      items_[at] = std::move(items_.back());
      owners_[at] = owners_.back();
      slots_[owners_[at]].at = at;
    }
    items_.pop_back();
    owners_.pop_back();
    ++slot.version;
    slot.at = free_;
    free_ = handle.index;
  }

  // Null for a stale handle.
  T* Find(SlotHandle handle) { return Live(handle) ? &items_[slots_[handle.index].at] : nullptr; }
  const T* Find(SlotHandle handle) const { return Live(handle) ? &items_[slots_[handle.index].at] : nullptr; }

  void Clear() {
    while (!owners_.empty()) Erase({owners_.back(), slots_[owners_.back()].version});
  }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T& operator[](std::size_t at) { return items_[at]; }
  const T& operator[](std::size_t at) const { return items_[at]; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  struct Slot {
    std::uint32_t at = 0;  // the item's place while live; the next free slot while free
    std::uint32_t version = 0;
  };

  bool Live(SlotHandle handle) const {
    return handle.index < slots_.size() && slots_[handle.index].version == handle.version &&
           slots_[handle.index].at < owners_.size() && owners_[slots_[handle.index].at] == handle.index;
  }

  std::vector<T> items_;
  std::vector<std::uint32_t> owners_;  // the slot of each item
  std::vector<Slot> slots_;
  std::uint32_t free_ = SlotHandle::kNone;
};

}  // namespace scenix::detail
