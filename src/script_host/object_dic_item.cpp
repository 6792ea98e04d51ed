/*
 * Keeps the process-wide list of findable components and answers range queries over it by a linear
 * scan. Enabling appends an entry under a growing id; disabling or destruction removes it by
 * binary search, which relies on that id order. A query filters the entries by tag, integer
 * distance key and facing, and sorts only when the list must be cut.
 */
#include "script_host/object_dic_item.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "scenix/game_object.h"
#include "scenix/transform.h"

namespace GF {
namespace {

struct Candidate {
  int key;
  const ObjectDicItem* item;
};

// include_tag does not restrict the result; it only lifts the exclusion of an equal except_tag.
// With except_tag "Tower", a "Tower" fails and a "Hero" passes; with include_tag "Tower" as well,
// both pass.
bool PassesTag(const std::string& tag, const std::optional<std::string>& except_tag,
               const std::optional<std::string>& include_tag) {
  return !except_tag || tag != *except_tag || (include_tag && tag == *include_tag);
}

// In front of the center: the bearing plus the center's yaw, taken modulo 360, lies in 0..180.
bool InFront(float dx, float dy, float yaw) {
  const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> + yaw;
  // fmod keeps the sign of its input, so negative angles are shifted up. An object straight down
  // (0, -1) at yaw 0 gives -90, then 270, and is behind; at yaw 180 it gives 90 and is in front.
  float turned = std::fmod(angle, 360.0f);
  if (turned < 0) turned += 360.0f;
  return turned >= 0.0f && turned <= 180.0f;
}

}  // namespace

int ObjectDicItem::inst_id = 1;

// Never destroyed: components on objects kept to the end (the persistent scene) leave it from their
// destructors while the process exits, after static destruction has begun.
ObjectDicItem::Registry& ObjectDicItem::Entries() {
  static auto* entries = new Registry;
  return *entries;
}

int ObjectDicItem::DistanceKey(float squared) {
  const double rounded = std::nearbyint(static_cast<double>(squared * 10000.0f));
  // A range of 5 gives 25 * 10000 = 250000. From a range of about 463.4 upwards the key saturates,
  // and a saturated range key excludes no distance.
  if (!(rounded < static_cast<double>(INT_MAX))) return INT_MAX;  // also NaN
  return static_cast<int>(rounded);
}

void ObjectDicItem::OnEnable() {
  // CanBeFound is read only here, so a change while enabled takes effect at the next enable.
  if (!CanBeFound) return;
  id = inst_id++;
  Entries().push_back({id, this, &transform()});
  registered_ = true;
}

// Torn down without its hooks (an engine reset), it still leaves the registry.
ObjectDicItem::~ObjectDicItem() { Unregister(); }

// Whatever CanBeFound says now: a registered component never outlives its entry.
void ObjectDicItem::OnDisable() { Unregister(); }

void ObjectDicItem::Unregister() {
  // Both OnDisable and the destructor come here; the flag makes the second call do nothing.
  if (!registered_) return;
  registered_ = false;
  Registry& entries = Entries();
  auto it = std::lower_bound(entries.begin(), entries.end(), id,
                             [](const Entry& entry, int wanted) { return entry.id < wanted; });
  if (it != entries.end() && it->id == id) entries.erase(it);
}

std::vector<std::shared_ptr<scenix::Transform>> ObjectDicItem::Find(
    float range, int count, const std::shared_ptr<scenix::Transform>& center, bool is_forward, scenix::Vector3 pos,
    bool sort, const std::optional<std::string>& except_tag, const std::optional<std::string>& include_tag) const {
  std::vector<std::shared_ptr<scenix::Transform>> result;
  if (!enabled()) return result;
  const scenix::Transform& from = center ? *center : transform();
  // A zero pos stands for "not given" and takes the x and y of the center, or of this component's
  // own transform without a center.
  if (pos == scenix::Vector3::zero) {
    const scenix::Vector3 at = from.position();
    pos.x = at.x;
    pos.y = at.y;
  }
  const float yaw = is_forward ? from.eulerAngles().y : 0.0f;
  const int rangeKey = DistanceKey(range * range);
  const scenix::Transform* own = &transform();
  const bool byTag = except_tag.has_value();

  std::vector<Candidate> candidates;
  for (const auto& [itemId, item, itemTransform] : Entries()) {
    // Comparing transforms also leaves out other components on the caller's own game object.
    if (item->IsDestroyed() || !item->attached() || itemTransform == own) continue;
    if (byTag && !PassesTag(item->tag(), except_tag, include_tag)) continue;
    const scenix::Vector3 at = itemTransform->position();
    const float dx = pos.x - at.x;
    const float dy = pos.y - at.y;
    const int key = DistanceKey(dx * dx + dy * dy);
    if (key > rangeKey || itemId == id) continue;
    if (is_forward && !InFront(at.x - pos.x, at.y - pos.y, yaw)) continue;
    candidates.push_back({key, item});
  }

  // A count of 0 keeps everything in registration order, even with sort. A negative count gives an
  // empty result.
  if (count != 0 && static_cast<long>(candidates.size()) > count) {
    if (count < 0) return result;
    // The stable sort keeps equally distant objects in registration order. Without sort, the cut
    // keeps those registered first.
    if (sort && candidates.size() >= 2)
      std::stable_sort(candidates.begin(), candidates.end(),
                       [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    candidates.resize(static_cast<std::size_t>(count));
  }
  result.reserve(candidates.size());
  for (const Candidate& c : candidates) result.push_back(c.item->gameObject().transformPtr());
  return result;
}

}  // namespace GF
