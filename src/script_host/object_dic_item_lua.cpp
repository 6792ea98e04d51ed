// GF.ObjectDicItem for the scripts.
//
// item.CanBeFound (read/write; read at each enabling and disabling), item.id (read)
// GF.ObjectDicItem.inst_id (read): the next id to hand out
// GF.ObjectDicItem.Count (read): how many components are registered
// item:Find(range, count, center, is_forward, pos, sort, except_tag, include_tag) -> Transform[]
//   center: a Transform or nil (the caller's own); pos: a Vector3, zero for the center's x and y;
//   count 0: every match, in registry order; except_tag, include_tag: strings or nil
//
//   local item = go:AddComponent(GF.ObjectDicItem)
//   local near = item:Find(5, 3, tower.transform, true, Vector3.zero, true, "Tower", nil)
//   for i = 0, near.Length - 1 do print(near[i].gameObject.name) end

#include <optional>
#include <string>

#include "scenix/transform.h"
#include "script_host/lua_bindings.h"
#include "script_host/object_dic_item.h"
#include "script_host/vector_convert.h"

namespace GF {

void BindObjectDicItem(gflua::Env& env) {
  env.Class<ObjectDicItem>("GF.ObjectDicItem")
      .Base<scenix::MonoBehaviour>()
      .Field("CanBeFound", &ObjectDicItem::CanBeFound)
      .Property("id", [](const ObjectDicItem& item) { return item.id; })
      .StaticProperty("inst_id", [] { return ObjectDicItem::inst_id; })
      .StaticProperty("Count", [] { return static_cast<int>(ObjectDicItem::SceneNodeDic().size()); })
      .Method("Find", [](const ObjectDicItem& item, float range, int count, std::shared_ptr<scenix::Transform> center,
                         bool is_forward, std::optional<scenix::Vector3> pos, bool sort,
                         std::optional<std::string> except_tag, std::optional<std::string> include_tag) {
        return item.Find(range, count, center, is_forward, pos.value_or(scenix::Vector3::zero), sort, except_tag,
                         include_tag);
      });
}

}  // namespace GF
