#pragma once
// Relations: an object keeps its distance to an edge, the centre or the size of a target (its parent or a
// sibling) when the target moves or resizes, so a window made for the design size fits any screen. Each
// relation ties one side of the object to one side of the target:
//   across  "left-left", "left-center", "left-right", "center-left", "center-center", "center-right",
//           "right-left", "right-center", "right-right", and "width" (the difference of widths stays);
//   down    the same with top, middle and bottom, and "height"; "size" is "width,height".
// Tied by its left and its right (or its top and bottom) an object stretches; tied by one side it moves
// with it. A type may list several, separated by commas: "right-right,top-top". A parent's sides are
// those of its own rectangle (left 0, right its width), a sibling's those of its place in the parent.
// Changes are solved once per frame by the stage, a target before what follows it; nothing is done for
// an object whose place and size did not change.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace paneui {

class UIObject;

enum class RelationSide { Left, Center, Right, Width, Top, Middle, Bottom, Height };

struct RelationType {
  RelationSide own;
  RelationSide anchor;
  bool operator==(const RelationType&) const = default;
};

// The relations a type string names; nullopt when any part is not one of those above.
std::optional<std::vector<RelationType>> ParseRelationTypes(std::string_view types);

class Relations {
 public:
  // Ties `object` to `target` by `types`. An unknown type, a null target or the object itself raises
  // paneui::Error. A relation it already has is not added twice.
  static void Add(UIObject& object, const std::shared_ptr<UIObject>& target, std::string_view types);
  // Unties the relations of `types` to `target`; "" unties every relation to it.
  static void Remove(UIObject& object, const UIObject& target, std::string_view types);
  // Unties everything the object follows.
  static void Clear(UIObject& object);

  // The object moved or resized: what follows it follows at the next Solve.
  static void Changed(UIObject& target);
  // Moves and sizes the followers of every target that changed since the last Solve (and theirs).
  static void Solve();

  // Each object that follows or is followed holds one.
  struct State;

 private:
  struct Rect {
    float x, y, width, height;
    bool operator==(const Rect&) const = default;
  };
  static Rect RectOf(const UIObject& object);
  // Moves and sizes `object` by what its ties to `target` say of the target's change from `then`.
  static void Follow(UIObject& object, const UIObject& target, const Rect& then);
};

}  // namespace paneui
