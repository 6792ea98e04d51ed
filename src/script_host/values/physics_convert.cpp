/*
 * Turns ray-cast hits into Lua record tables and back. Both kinds share the PushShared and
 * ReadShared templates, and the 2D pair adds fraction in both directions. The transform and
 * rigidbody entries are written on Push but ignored by Check.
 */
#include "script_host/values/physics_convert.h"

#include "physics/rigidbody.h"
#include "scenix/transform.h"
#include "script_host/values/table_field.h"
#include "script_host/values/vector_convert.h"

namespace gflua {
namespace {

using GF::detail::SetTableField;
using GF::detail::TableField;

// The fields both kinds of hit share.
template <class Hit>
void PushShared(lua_State* L, const Hit& hit) {
  SetTableField(L, "point", hit.point);
  SetTableField(L, "normal", hit.normal);
  SetTableField(L, "distance", hit.distance);
  SetTableField(L, "collider", hit.collider);
  SetTableField(L, "transform", hit.transform());
}

// The decltype of each member picks its conversion, so one body serves 3D and 2D hits. Absent
// fields take their type's empty value: {distance = 2} gives distance 2 and a null collider.
template <class Hit>
Hit ReadShared(lua_State* L, int index, const char* typeName) {
  if (lua_type(L, index) != LUA_TTABLE) ThrowTypeError(L, index, typeName);
  index = lua_absindex(L, index);
  Hit hit;
  hit.point = TableField<decltype(hit.point)>(L, index, "point");
  hit.normal = TableField<decltype(hit.normal)>(L, index, "normal");
  hit.distance = TableField<float>(L, index, "distance");
  hit.collider = TableField<decltype(hit.collider)>(L, index, "collider");
  return hit;
}

}  // namespace

int Convert<scenix::RaycastHit>::Push(lua_State* L, const scenix::RaycastHit& hit) {
  // Room for the five shared fields and one more.
  lua_createtable(L, 0, 6);
  PushShared(L, hit);
  SetTableField(L, "rigidbody", hit.rigidbody());
  return 1;
}

scenix::RaycastHit Convert<scenix::RaycastHit>::Check(lua_State* L, int index) {
  return ReadShared<scenix::RaycastHit>(L, index, "RaycastHit");
}

int Convert<scenix::RaycastHit2D>::Push(lua_State* L, const scenix::RaycastHit2D& hit) {
  lua_createtable(L, 0, 6);
  PushShared(L, hit);
  SetTableField(L, "fraction", hit.fraction);
  return 1;
}

scenix::RaycastHit2D Convert<scenix::RaycastHit2D>::Check(lua_State* L, int index) {
  auto hit = ReadShared<scenix::RaycastHit2D>(L, index, "RaycastHit2D");
  // ReadShared made only its own copy of the index absolute, so it is converted again here, with
  // the stack back at its starting height.
  hit.fraction = TableField<float>(L, lua_absindex(L, index), "fraction");
  return hit;
}

}  // namespace gflua
