#pragma once
// Trigger contacts as a per-step set of pairs: each step's overlapping pairs are diffed against the
// previous step's, so that every contact enters once and exits once, whatever the library reports in
// between. Library-free; colliders are named by ids that the world never reuses.

#include <cstdint>
#include <vector>

namespace scenix::physics_detail {

struct ColliderPair {
  std::uint32_t a;  // a < b
  std::uint32_t b;
  bool operator==(const ColliderPair&) const = default;
  auto operator<=>(const ColliderPair&) const = default;
};

struct PairChanges {
  std::vector<ColliderPair> exits;
  std::vector<ColliderPair> enters;
  std::vector<ColliderPair> stays;
  void Clear() {
    exits.clear();
    enters.clear();
    stays.clear();
  }
};

class TriggerPairs {
 public:
  // An overlap seen in this step; order and repeats do not matter.
  void Add(std::uint32_t x, std::uint32_t y);
  // Ends the step: fills `changes` (each list sorted) and makes this step's set the previous one.
  void EndStep(PairChanges& changes);
  // A collider left the world: its pairs go, without exits.
  void Forget(std::uint32_t id);
  const std::vector<ColliderPair>& current() const { return previous_; }

 private:
  std::vector<ColliderPair> previous_;  // sorted, unique
  std::vector<ColliderPair> seen_;      // this step's, as added
};

}  // namespace scenix::physics_detail
