/*
 * Keeps the slot number stored in a behaviour equal to its place in the list. Set and Clear only
 * append or write nulls during a walk; Join and Compact do the moving between walks.
 */
#include "scenix/behaviour_list.h"

namespace scenix::detail {

void BehaviourList::Set(MonoBehaviour& b, bool member) {
  int& slot = b.list_slots_[kind_];
  if (member == (slot >= 0)) return;
  if (member) {
    // With 5 items and 2 waiting the next slot is 7, which is its index once Join has appended the
    // waiting ones.
    slot = static_cast<int>(items_.size() + joining_.size());
    (depth_ > 0 ? joining_ : items_).push_back(&b);
  } else {
    const auto at = static_cast<size_t>(slot);
    (at < items_.size() ? items_[at] : joining_[at - items_.size()]) = nullptr;
    slot = -1;
    ++holes_;
  }
}

void BehaviourList::Clear() {
  for (auto* list : {&items_, &joining_}) {
    for (MonoBehaviour*& b : *list) {
      if (b) b->list_slots_[kind_] = -1;
      b = nullptr;
    }
  }
  // A walk still running goes on over the holes; the lists empty when it ends.
  holes_ = items_.size() + joining_.size();
  if (depth_ == 0) Settle();
}

// Must run before Compact, as waiting slots were numbered past items_ with its holes included.
void BehaviourList::Join() {
  items_.insert(items_.end(), joining_.begin(), joining_.end());
  joining_.clear();
}

void BehaviourList::Compact() {
  size_t kept = 0;
  for (MonoBehaviour* b : items_) {
    if (!b) continue;
    b->list_slots_[kind_] = static_cast<int>(kept);
    items_[kept++] = b;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace scenix::detail
