#pragma once
// An ordered list of behaviours that the player loop walks every frame (engine-internal).
// Walking is robust to changes: a behaviour removed during a walk leaves a hole that is skipped, and one
// added during a walk waits beside the list and joins it after the outermost walk, when holes are closed
// too. So the list never moves while it is walked, and the walk reads it through one pointer.
// Each behaviour remembers its slot, so membership changes cost O(1) and a walk allocates nothing.

#include <cstddef>
#include <vector>

#include "scenix/component.h"

namespace scenix::detail {

class BehaviourList {
 public:
  explicit BehaviourList(ListKind kind) : kind_(static_cast<int>(kind)) {}
  BehaviourList(const BehaviourList&) = delete;
  BehaviourList& operator=(const BehaviourList&) = delete;

  bool Contains(const MonoBehaviour& b) const { return b.list_slots_[kind_] >= 0; }
  void Set(MonoBehaviour& b, bool member);
  // Forgets every member (engine reset).
  void Clear();
  size_t size() const { return items_.size() + joining_.size() - holes_; }

  template <class F>
  void ForEach(F&& call) {
    if (depth_ == 0) Settle();
    ++depth_;
    MonoBehaviour* const* items = items_.data();
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
      if (MonoBehaviour* b = items[i]) call(*b);
    }
    if (--depth_ == 0) Settle();
  }

 private:
  // Appends the behaviours that joined during a walk, then closes the holes.
  void Settle() {
    if (!joining_.empty()) Join();
    if (holes_ > 0) Compact();
  }
  void Join();
  void Compact();

  std::vector<MonoBehaviour*> items_;
  std::vector<MonoBehaviour*> joining_;  // added during a walk; slots count on after items_
  size_t holes_ = 0;
  int depth_ = 0;
  int kind_;
};

}  // namespace scenix::detail
