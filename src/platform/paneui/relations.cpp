/*
 * Parses relation strings, records each tie at both of its ends and passes the moves of changed
 * targets on to their followers. Add and Remove keep the two ends in step. Changed puts a target
 * in one queue shared by all objects, and Solve compares its rectangle with the one its followers
 * last saw and hands the old one to Follow. Moving a follower can queue it as a target in turn, so
 * a chain settles within one Solve.
 */
#include "paneui/relations.h"

#include <algorithm>
#include <string>
#include <utility>

#include "paneui/component.h"
#include "paneui/error.h"
#include "paneui/object.h"

namespace paneui {

// Serves an object both as follower and as target. The links are weak both ways, so a relation
// keeps neither object alive.
struct Relations::State {
  struct Tie {
    std::weak_ptr<UIObject> target;
    RelationType type;
  };
  std::vector<Tie> ties;                           // what this object follows
  std::vector<std::weak_ptr<UIObject>> followers;  // what follows this object
  Rect solved;  // its rectangle when its followers last followed it
  bool queued = false;
  // The Solve that visits belongs to; a different number there means the count starts again.
  unsigned pass = 0;
  int visits = 0;
};

Relations::Rect Relations::RectOf(const UIObject& object) {
  return {object.x(), object.y(), object.width(), object.height()};
}

namespace {

// A ring of relations (two siblings tied to each other) would go on for ever: within one solve a target
// is followed this many times at most.
constexpr int kRelationVisitsPerSolve = 8;

struct RelationQueue {
  std::vector<std::weak_ptr<UIObject>> pending;
  unsigned pass = 0;
};

RelationQueue& PendingRelations() {
  static RelationQueue queue;
  return queue;
}

// Width and height are not found here, so a pair such as "left-width" is refused.
std::optional<RelationSide> RelationSideNamed(std::string_view name) {
  static const std::pair<std::string_view, RelationSide> kSides[] = {
      {"left", RelationSide::Left}, {"center", RelationSide::Center}, {"right", RelationSide::Right},
      {"top", RelationSide::Top},   {"middle", RelationSide::Middle}, {"bottom", RelationSide::Bottom}};
  for (const auto& [known, side] : kSides) {
    if (name == known) return side;
  }
  return std::nullopt;
}

// Relies on the order of RelationSide: the across sides, ending with Width, come before the down
// ones.
bool IsAcross(RelationSide side) { return side <= RelationSide::Width; }

std::string_view TrimmedRelation(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Appends to out, two entries for "size". Spaces around the dash are not trimmed, so "left - left"
// fails.
bool ParseOneRelation(std::string_view part, std::vector<RelationType>& out) {
  if (part == "width") {
    out.push_back({RelationSide::Width, RelationSide::Width});
  } else if (part == "height") {
    out.push_back({RelationSide::Height, RelationSide::Height});
  } else if (part == "size") {
    out.push_back({RelationSide::Width, RelationSide::Width});
    out.push_back({RelationSide::Height, RelationSide::Height});
  } else {
    const auto dash = part.find('-');
    if (dash == std::string_view::npos) return false;
    auto own = RelationSideNamed(part.substr(0, dash));
    auto anchor = RelationSideNamed(part.substr(dash + 1));
    // Both sides must lie on the same axis: "left-right" passes, "left-top" does not.
    if (!own || !anchor || IsAcross(*own) != IsAcross(*anchor)) return false;
    out.push_back({*own, *anchor});
  }
  return true;
}

}  // namespace

// All or nothing: one bad part discards the rest. An empty string or a trailing comma leaves an
// empty part, which is bad too, so a parsed result holds at least one relation.
std::optional<std::vector<RelationType>> ParseRelationTypes(std::string_view types) {
  std::vector<RelationType> parsed;
  while (true) {
    const auto comma = types.find(',');
    if (!ParseOneRelation(TrimmedRelation(types.substr(0, comma)), parsed)) return std::nullopt;
    if (comma == std::string_view::npos) break;
    types.remove_prefix(comma + 1);
  }
  return parsed;
}

namespace {

Relations::State& RelationStateOf(std::shared_ptr<Relations::State>& slot) {
  if (!slot) slot = std::make_shared<Relations::State>();
  return *slot;
}

// Clears out followers that no longer exist along the way.
void DropFollower(Relations::State& state, const UIObject* follower) {
  std::erase_if(state.followers, [&](const auto& weak) {
    auto locked = weak.lock();
    return !locked || locked.get() == follower;
  });
}

}  // namespace

// The checks and the parsing come before any state is touched, so a throw leaves the existing
// relations as they were.
void Relations::Add(UIObject& object, const std::shared_ptr<UIObject>& target, std::string_view types) {
  if (!target) throw Error("AddRelation: the target is nil");
  if (target.get() == &object) throw Error("AddRelation: an object cannot follow itself");
  auto parsed = ParseRelationTypes(types);
  if (!parsed) throw Error("AddRelation: unknown relation type \"" + std::string(types) + "\"");
  State& own = RelationStateOf(object.relations_);
  State& followed = RelationStateOf(target->relations_);
  // Dead followers must go first, or the emptiness test below would miss a target that nobody
  // follows any more.
  std::erase_if(followed.followers, [](const auto& weak) { return weak.expired(); });
  // If others already follow the target, its solved rectangle stays: resetting it would swallow a
  // change they have yet to follow.
  if (followed.followers.empty()) {
    // Followed from now on: changes count from here.
    followed.solved = RectOf(*target);
  }
  const auto follows = [&] {
    return std::any_of(followed.followers.begin(), followed.followers.end(),
                       [&](const auto& weak) { return weak.lock().get() == &object; });
  };
  // One entry per follower, however many ties it has. Follow handles all ties to the target in one
  // call, so a second entry would apply each move twice.
  if (!follows()) followed.followers.push_back(object.weak_from_this());
  for (const RelationType& type : *parsed) {
    const bool known = std::any_of(own.ties.begin(), own.ties.end(), [&](const State::Tie& tie) {
      return tie.type == type && tie.target.lock() == target;
    });
    if (!known) own.ties.push_back({target, type});
  }
}

void Relations::Remove(UIObject& object, const UIObject& target, std::string_view types) {
  if (!object.relations_) return;
  std::vector<RelationType> parsed;
  if (!types.empty()) {
    auto named = ParseRelationTypes(types);
    if (!named) throw Error("RemoveRelation: unknown relation type \"" + std::string(types) + "\"");
    parsed = std::move(*named);
  }
  auto& ties = object.relations_->ties;
  // Ties to destroyed targets go as well, whatever types were asked for. An empty parsed list
  // stands for every type.
  std::erase_if(ties, [&](const State::Tie& tie) {
    auto locked = tie.target.lock();
    if (!locked) return true;
    if (locked.get() != &target) return false;
    return parsed.empty() || std::find(parsed.begin(), parsed.end(), tie.type) != parsed.end();
  });
  // The target must go on reaching the object while one tie between them remains.
  const bool stillTied = std::any_of(ties.begin(), ties.end(),
                                     [&](const State::Tie& tie) { return tie.target.lock().get() == &target; });
  if (!stillTied && target.relations_) DropFollower(*target.relations_, &object);
}

void Relations::Clear(UIObject& object) {
  if (!object.relations_) return;
  // Cuts only what the object follows; its own followers stay. With several ties to one target,
  // the later drops find nothing left to remove.
  for (const auto& tie : std::exchange(object.relations_->ties, {})) {
    if (auto target = tie.target.lock(); target && target->relations_) DropFollower(*target->relations_, &object);
  }
}

void Relations::Changed(UIObject& target) {
  // The caller must make sure that relations_ exists, as it is not checked here.
  State& state = *target.relations_;
  // A target that changes several times between solves is queued once; Solve sees only the total
  // difference.
  if (state.queued || state.followers.empty()) return;
  state.queued = true;
  PendingRelations().pending.push_back(target.weak_from_this());
}

namespace {

// An empty optional means no tie, while 0 means a tie whose anchor stayed put. The latter still
// pins its side when the length changes.
struct RelationAxis {
  std::optional<float> low, centre, high;  // the moves of the sides the object is tied by
  float grow = 0;                          // a width or height tie
};

// The object's new start and length on one axis.
std::pair<float, float> SolveRelationAxis(float start, float length, const RelationAxis& axis) {
  float newLength = length + axis.grow;
  // Tied at both ends, the object stretches: low 0 and high 50 turn a length of 100 into 150.
  if (axis.low && axis.high) newLength += *axis.high - *axis.low;
  newLength = std::max(0.0f, newLength);
  // Measured after the limit at 0, so that the end placement below uses the growth that really
  // happens.
  const float grown = newLength - length;
  // The low side decides the start when tied, as a high tie is already in the length.
  if (axis.low) return {start + *axis.low, newLength};
  // Growth goes towards the start so the far end holds: start 10, length 100, high 0 and growth 30
  // give start -20, and the end stays at 110.
  if (axis.high) return {start + *axis.high - grown, newLength};
  if (axis.centre) return {start + *axis.centre - grown / 2, newLength};
  return {start, newLength};
}

}  // namespace

void Relations::Solve() {
  auto& queue = PendingRelations();
  const unsigned pass = ++queue.pass;
  // Following a target may move what follows the follower: those join the queue and go later.
  for (std::size_t i = 0; i < queue.pending.size(); ++i) {
    // Entries are reached by index because the vector may grow and reallocate during the loop.
    auto target = queue.pending[i].lock();
    if (!target || !target->relations_) continue;
    State& state = *target->relations_;
    // Cleared before the followers move, so that a ring can queue this target again in the same
    // pass.
    state.queued = false;
    if (state.pass != pass) {
      state.pass = pass;
      state.visits = 0;
    }
    // The ninth visit is dropped with solved untouched, so the leftover difference counts when the
    // target is next queued.
    if (++state.visits > kRelationVisitsPerSolve) continue;
    // The new rectangle is stored before the followers move, so a further change in this pass is
    // measured from here. A target that moved and came back compares equal and moves nobody.
    const Rect then = std::exchange(state.solved, RectOf(*target));
    if (then == state.solved) continue;
    std::erase_if(state.followers, [](const auto& weak) { return weak.expired(); });
    // Loops over a copy, so a change to the followers while one is being moved cannot upset the
    // iteration.
    for (const auto& weak : std::vector(state.followers)) {
      if (auto follower = weak.lock(); follower && !follower->isDisposing()) Follow(*follower, *target, then);
    }
  }
  queue.pending.clear();
}

void Relations::Follow(UIObject& object, const UIObject& target, const Rect& then) {
  if (!object.relations_) return;
  // A parent's sides in its own coordinates, where the object lies; a sibling's where it lies.
  const bool isParent = object.parent().get() == &target;
  const float left0 = isParent ? 0 : then.x, left1 = isParent ? 0 : target.x();
  const float top0 = isParent ? 0 : then.y, top1 = isParent ? 0 : target.y();
  // How far one side of the target moved. A parent growing from 800 to 1000 wide gives 0 for left,
  // 100 for center and 200 for right.
  const auto moveOf = [&](RelationSide side) {
    switch (side) {
      case RelationSide::Left: return left1 - left0;
      case RelationSide::Center: return (left1 + target.width() / 2) - (left0 + then.width / 2);
      case RelationSide::Right: return (left1 + target.width()) - (left0 + then.width);
      case RelationSide::Width: return target.width() - then.width;
      case RelationSide::Top: return top1 - top0;
      case RelationSide::Middle: return (top1 + target.height() / 2) - (top0 + then.height / 2);
      case RelationSide::Bottom: return (top1 + target.height()) - (top0 + then.height);
      case RelationSide::Height: return target.height() - then.height;
    }
    return 0.0f;
  };
  RelationAxis across, down;
  for (const auto& tie : object.relations_->ties) {
    // Ties to other targets wait until Solve reaches those targets.
    if (tie.target.lock().get() != &target) continue;
    const float move = moveOf(tie.type.anchor);
    // If two ties to this target share an own side, the later one replaces the earlier move.
    switch (tie.type.own) {
      case RelationSide::Left: across.low = move; break;
      case RelationSide::Center: across.centre = move; break;
      case RelationSide::Right: across.high = move; break;
      case RelationSide::Width: across.grow = move; break;
      case RelationSide::Top: down.low = move; break;
      case RelationSide::Middle: down.centre = move; break;
      case RelationSide::Bottom: down.high = move; break;
      case RelationSide::Height: down.grow = move; break;
    }
  }
  // With that parent, an object at 700 with width 80 moves to 900 when tied "right-right". Tied
  // "left-left" too, it stays at 700 and widens to 280.
  const auto [x, width] = SolveRelationAxis(object.x(), object.width(), across);
  const auto [y, height] = SolveRelationAxis(object.y(), object.height(), down);
  object.SetPosition(x, y);
  object.SetSize(width, height);
}

}  // namespace paneui
