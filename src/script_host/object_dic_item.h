#pragma once
// GF.ObjectDicItem: makes its game object findable by a proximity query on the map plane (the x-y plane
// of world positions). Every enabled, findable component is listed in one registry for the whole process
// under a fresh id; any such component can ask for the transforms of the others within a range of a
// point, optionally only those in front of a facing, optionally without one tag, at most a count,
// nearest first when the list is cut.
//
// Distances are compared as integer keys: squared distance times 10000 in single precision, rounded
// with ties to even. A key beyond the int range saturates, so a far object stays out of range.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {
class Transform;
}

namespace GF {

class ObjectDicItem final : public scenix::MonoBehaviour {
 public:
  // The registry in id order (ids only grow, so this is the order of registration). Each entry keeps its
  // transform beside it, so that a query reads the positions without going through each game object.
  struct Entry {
    int id;
    ObjectDicItem* item;
    const scenix::Transform* transform;
  };
  using Registry = std::vector<Entry>;

  static int inst_id;
  static const Registry& SceneNodeDic() { return Entries(); }

  int id = 0;
  bool CanBeFound = false;

  std::vector<std::shared_ptr<scenix::Transform>> Find(float range, int count,
                                                       const std::shared_ptr<scenix::Transform>& center,
                                                       bool is_forward, scenix::Vector3 pos, bool sort,
                                                       const std::optional<std::string>& except_tag,
                                                       const std::optional<std::string>& include_tag) const;

  // The integer key of a squared distance (or a squared range).
  static int DistanceKey(float squared);

  ~ObjectDicItem() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();
  static Registry& Entries();

  bool registered_ = false;
};

}  // namespace GF
