/*
 * Collects a frame's draw items and puts them in painting order.
 */
#include "render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace render {

void DrawList::Add(DrawKey key, DrawItem item) {
  // Overwrites any sequence the caller set.
  key.sequence = nextSequence();
  entries_.push_back({key, std::move(item)});
}

void DrawList::Sort() {
  std::sort(entries_.begin(), entries_.end(), [](const DrawEntry& a, const DrawEntry& b) {
    // Negated depth puts farther items first; the unique sequence settles ties, which std::sort
    // alone would leave unordered.
    return std::make_tuple(a.key.layer, a.key.order, -a.key.depth, a.key.sequence) <
           std::make_tuple(b.key.layer, b.key.order, -b.key.depth, b.key.sequence);
  });
}

}  // namespace render
