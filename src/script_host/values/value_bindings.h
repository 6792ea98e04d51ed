#pragma once
// The engine's value types in Lua, bound in this order: vectors first, then what is made of them.

namespace gflua {
class Env;
}

namespace GF {

// Vector2 and Vector3 (value types).
void BindVectors(gflua::Env& env);
// Ray (a value type).
void BindRay(gflua::Env& env);
// Bounds (a value type; after Ray).
void BindBounds(gflua::Env& env);
void BindColor(gflua::Env& env);
// Quaternion (a value type; after Vector3).
void BindQuaternion(gflua::Env& env);

}  // namespace GF
