#include "scenix/behaviour_list.h"

namespace scenix::detail {

void BehaviourList::Set(MonoBehaviour& b, bool member) {
  int& slot = b.list_slots_[kind_];
  if (member == (slot >= 0)) return;
  if (member) {
    slot = static_cast<int>(items_.size());
    items_.push_back(&b);
  } else {
    items_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
  }
}

void BehaviourList::Clear() {
  for (MonoBehaviour* b : items_) {
    if (b) b->list_slots_[kind_] = -1;
  }
  items_.clear();
  holes_ = 0;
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
