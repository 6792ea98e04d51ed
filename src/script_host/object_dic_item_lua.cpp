// GF.ObjectDicItem for the scripts.
//
//   local item = go:AddComponent(GF.ObjectDicItem)
//   local near = item:Find(5, 3, tower.transform, true, Vector3.zero, true, "Tower", nil)
//   for i = 0, near.Length - 1 do print(near[i].gameObject.name) end

#include <optional>
#include <string>

#include "scenix/transform.h"
#include "script_host/faces/component_face.h"
#include "script_host/lua_bindings.h"
#include "script_host/object_dic_item.h"
#include "script_host/values/vector_convert.h"

namespace GF {

// The example call above asks for at most three objects within 5 units of the tower, ahead of it
// and not tagged "Tower", the nearest three if more qualify. A nil center makes the caller's own
// transform the center, and a nil except_tag switches tag filtering off, whatever include_tag
// holds.
void BindObjectDicItem(gflua::Env& env) {
  // id and inst_id are given a getter alone. Count falls when a component is disabled while
  // inst_id does not, so the two cannot be derived from each other.
  ComponentFace<ObjectDicItem>(env)
      .Property("id", [](const ObjectDicItem& item) { return item.id; }, "the id the component received when it was last enabled")
      .StaticProperty("inst_id", [] { return ObjectDicItem::inst_id; }, "the next id the registry hands out (from 1, only growing)")
      .StaticProperty("Count", [] { return static_cast<int>(ObjectDicItem::SceneNodeDic().size()); },
          "the number of components the registry holds")
      .Method("Find", [](const ObjectDicItem& item, float range, int count, std::shared_ptr<scenix::Transform> center,
                         bool is_forward, std::optional<scenix::Vector3> pos, bool sort,
                         std::optional<std::string> except_tag, std::optional<std::string> include_tag) {
        // A nil pos becomes the zero vector, which Find replaces with the center's x and y, so nil
        // and Vector3.zero ask the same query.
        return item.Find(range, count, center, is_forward, pos.value_or(scenix::Vector3::zero), sort, except_tag,
                         include_tag);
      },
          "range, count [, center [, is_forward [, pos [, sort [, except_tag [, include_tag]]]]]] -> Transform[]  the "
          "registered objects within range of pos (x and y only; zero: the center's), other than the caller's; with "
          "is_forward only those ahead of center; at most count (0: all), nearest first only with sort and more than "
          "count; empty when the caller is disabled");
}

}  // namespace GF
