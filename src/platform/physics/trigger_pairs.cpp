/*
 * Collects a step's overlaps as ordered id pairs, then walks them alongside the previous step's
 * sorted set to find what ended, began or went on.
 */
#include "physics/trigger_pairs.h"

#include <algorithm>

namespace scenix::physics_detail {

void TriggerPairs::Add(std::uint32_t x, std::uint32_t y) {
  if (x == y) return;
  // The smaller id goes first, so (7, 3) and (3, 7) become the same pair.
  seen_.push_back(x < y ? ColliderPair{x, y} : ColliderPair{y, x});
}

void TriggerPairs::EndStep(PairChanges& changes) {
  changes.Clear();
  std::sort(seen_.begin(), seen_.end());
  seen_.erase(std::unique(seen_.begin(), seen_.end()), seen_.end());
  auto before = previous_.begin();
  auto now = seen_.begin();
  // Both lists are sorted, so one pass is enough: before {1,2} {3,4} and now {1,2} {5,6} give stay
  // {1,2}, exit {3,4}, enter {5,6}.
  while (before != previous_.end() || now != seen_.end()) {
    if (now == seen_.end() || (before != previous_.end() && *before < *now)) {
      changes.exits.push_back(*before++);
    } else if (before == previous_.end() || *now < *before) {
      changes.enters.push_back(*now++);
    } else {
      changes.stays.push_back(*now++);
      ++before;
    }
  }
  previous_.swap(seen_);
  seen_.clear();
}

void TriggerPairs::Forget(std::uint32_t id) {
  // Erasing keeps the order, so `previous_` stays sorted for the next merge.
  std::erase_if(previous_, [id](const ColliderPair& p) { return p.a == id || p.b == id; });
  std::erase_if(seen_, [id](const ColliderPair& p) { return p.a == id || p.b == id; });
}

}  // namespace scenix::physics_detail
