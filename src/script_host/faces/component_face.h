#pragma once
// The Lua face of a registered component type, made from its declaration: the class name the scripts
// use, its base class, and one property per declared field (less those kept from the scripts),
// converted by the field's kind and documented by the field's doc line. A binding adds only methods
// and the members that are no declared fields. Calling it again for the same class reopens the face.
//
//   ComponentFace<ScreenTouch>(env)
//       .Method("CameraLookAt", &ScreenTouch::CameraLookAt, "position  moves the camera to look at a point");

#include <typeinfo>

#include "gflua/gflua.h"
#include "scenix/component_registry.h"

namespace GF {

// The registered type of a C++ class; a class that is not registered is a programming error
// (std::logic_error), found the first time its bindings run.
const scenix::ComponentType& DeclaredComponentType(const std::type_info& type);

// Sets the base and adds the declared fields to a bound class.
void BuildComponentFace(lua_State* L, gflua::detail::TypeInfo& face, const scenix::ComponentType& declared);

template <class T>
gflua::ClassBuilder<T> ComponentFace(gflua::Env& env) {
  const scenix::ComponentType& declared = DeclaredComponentType(typeid(T));
  gflua::ClassBuilder<T> face = env.Class<T>(declared.luaName);
  BuildComponentFace(face.state(), face.info(), declared);
  return face;
}

}  // namespace GF
