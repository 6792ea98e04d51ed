/*
 * Holds a fixed table of the engine's value types and renders it as language server annotations
 * and as Markdown. The table is built once, on first use, and both renderings read it, so an entry
 * changed here changes in both outputs. Each rendering has two levels: one writes the members of a
 * single type, for a bound class of the same name, and the other writes whole entries for the
 * types whose names are not among the bound classes passed in. The two together cover a type once.
 */
#include "app/api_value_types.h"

#include <fmt/format.h>

#include <algorithm>

namespace gfapp {
namespace {

// Builds what every vector value carries: one number for each part, then the methods. The type's
// name v is woven into the signatures, so Normalized on a Vector2 is typed as returning a Vector2.
std::vector<ValueMember> VectorFields(const std::string& v, const std::vector<std::string>& parts) {
  std::vector<ValueMember> fields;
  for (const std::string& part : parts) fields.push_back({part, "number", "the " + part + " part"});
  fields.push_back({"Magnitude", "fun(self: " + v + "): number", "the length"});
  fields.push_back({"SqrMagnitude", "fun(self: " + v + "): number", "the squared length"});
  fields.push_back({"Normalized", "fun(self: " + v + "): " + v, "a vector of length 1 in the same direction"});
  fields.push_back({"Clone", "fun(self: " + v + "): " + v, "a copy"});
  return fields;
}

// Builds what hangs on the global table. Constants are typed as plain values, not functions: a
// script writes Vector3.zero without calling it.
std::vector<ValueMember> VectorFunctions(const std::string& v, const std::vector<std::string>& constants) {
  std::vector<ValueMember> functions{
      {"New", "fun(...: number): " + v, "a new vector (missing parts are 0)"},
      {"Distance", "fun(a: " + v + ", b: " + v + "): number", "the distance between two points"},
      {"Dot", "fun(a: " + v + ", b: " + v + "): number", "the dot product"},
      {"Lerp", "fun(a: " + v + ", b: " + v + ", t: number): " + v, "the point a fraction t of the way from a to b"}};
  for (const std::string& constant : constants) functions.push_back({constant, v, "a fresh vector each time"});
  return functions;
}

// The parts drive the description, the constructor and the fields alike. With x and y the
// constructor reads "fun(x?: number, y?: number): Vector2", every part being optional.
ValueType Vector(const std::string& v, const std::vector<std::string>& parts,
                 const std::vector<std::string>& constants) {
  std::string args;
  for (const std::string& part : parts) args += (args.empty() ? "" : ", ") + part + "?: number";
  return {v, "a vector of " + std::to_string(parts.size()) + " numbers; + - * / and == (within 1e-5) combine them",
          "fun(" + args + "): " + v, VectorFields(v, parts), VectorFunctions(v, constants)};
}

// The order of the entries here is the order in which both outputs list them.
std::vector<ValueType> MakeValueTypes() {
  std::vector<ValueType> types{
      Vector("Vector2", {"x", "y"}, {"zero", "one", "up", "down", "left", "right"}),
      Vector("Vector3", {"x", "y", "z"}, {"zero", "one", "up", "down", "left", "right", "forward", "back"}),
      Vector("Vector4", {"x", "y", "z", "w"}, {"zero", "one"})};
  // Index 1 is Vector3 in the list just above; Cross is added to it alone, so moving the vectors
  // means changing this index.
  types[1].functions.push_back({"Cross", "fun(a: Vector3, b: Vector3): Vector3", "the cross product"});
  // The empty constructor keeps both outputs from showing Quaternion as callable, and the empty
  // last list leaves its static functions to the bound class.
  types.push_back({"Quaternion",
                   "a rotation {x, y, z, w} in the engine's conventions (degrees; Euler angles Z, X, Y); "
                   "a * b rotates after b, q * v rotates a Vector3",
                   "",
                   {{"x", "number", "the x part"},
                    {"y", "number", "the y part"},
                    {"z", "number", "the z part"},
                    {"w", "number", "the w part"},
                    {"eulerAngles", "Vector3", "the rotation as Euler angles in degrees"},
                    {"normalized", "Quaternion", "the rotation with length 1"}},
                   {}});
  // Collected apart from the entry because the named colours share one type and one description,
  // and a loop appends them after the two functions.
  std::vector<ValueMember> colors{
      {"New", "fun(r: number, g: number, b: number, a?: number): Color", "a new colour (a defaults to 1)"},
      {"Lerp", "fun(a: Color, b: Color, t: number): Color", "the colour a fraction t (clamped to 0..1) from a to b"}};
  for (const char* name :
       {"white", "black", "red", "green", "blue", "yellow", "cyan", "magenta", "gray", "grey", "clear"}) {
    colors.push_back({name, "Color", "a fresh colour each time"});
  }
  types.push_back(
      {"Color",
       "RGBA, four numbers in 0..1; + - * / and == (within 1e-5) combine them",
       "fun(r: number, g: number, b: number, a?: number): Color",
       {{"r", "number", "red"}, {"g", "number", "green"}, {"b", "number", "blue"}, {"a", "number", "alpha"}},
       colors});
  // GetPoint takes self and is reached through a ray, so it stands with the fields; New is called
  // on the global table and stands with the functions.
  types.push_back({"Ray",
                   "a half-line from an origin; the direction is normalised",
                   "fun(origin: Vector3, direction: Vector3): Ray",
                   {{"origin", "Vector3", "where the ray starts"},
                    {"direction", "Vector3", "the direction, of length 1"},
                    {"GetPoint", "fun(self: Ray, distance: number): Vector3", "the point at a distance along the ray"}},
                   {{"New", "fun(origin: Vector3, direction: Vector3): Ray", "a new ray"}}});
  // The three object references are typed with nil, so the language server can point out a use
  // without a nil check.
  types.push_back({"RaycastHit",
                   "what a 3D physics ray cast hit (a table the host fills; a miss has no collider)",
                   "",
                   {{"point", "Vector3", "where the ray hit"},
                    {"normal", "Vector3", "the surface normal there"},
                    {"distance", "number", "the distance from the ray's origin"},
                    {"collider", "Collider|nil", "the collider hit"},
                    {"transform", "Transform|nil", "the transform of the object hit"},
                    {"rigidbody", "Rigidbody|nil", "the rigid body of the object hit"}},
                   {}});
  // Differs from the 3D hit in more than its vector type: it has a fraction and no rigidbody
  // entry, and its collider is a Collider2D.
  types.push_back({"RaycastHit2D",
                   "what a 2D physics ray cast hit (a table the host fills)",
                   "",
                   {{"point", "Vector2", "where the ray hit"},
                    {"normal", "Vector2", "the surface normal there"},
                    {"distance", "number", "the distance from the ray's origin"},
                    {"fraction", "number", "the distance as a fraction of the cast's length"},
                    {"collider", "Collider2D|nil", "the collider hit"},
                    {"transform", "Transform|nil", "the transform of the object hit"}},
                   {}});
  // The methods are listed as fields because they are called on a box. IntersectRay has two
  // results, and Encapsulate has none because it changes the box it is called on.
  types.push_back(
      {"Bounds",
       "an axis-aligned box {center, extents} (extents: half the size)",
       "",
       {{"center", "Vector3", "the middle of the box"},
        {"extents", "Vector3", "half the size"},
        {"size", "Vector3", "the size"},
        {"min", "Vector3", "the lowest corner"},
        {"max", "Vector3", "the highest corner"},
        {"Contains", "fun(self: Bounds, point: Vector3): boolean", "whether a point is inside"},
        {"Intersects", "fun(self: Bounds, other: Bounds): boolean", "whether two boxes overlap"},
        {"IntersectRay", "fun(self: Bounds, ray: Ray): boolean, number", "whether and where a ray enters"},
        {"Encapsulate", "fun(self: Bounds, pointOrBounds: Vector3|Bounds)", "grows to hold a point or box"}},
       {}});
  return types;
}

}  // namespace

// The static local is built on the first call and lives until the program ends, so references and
// pointers into the list stay valid between calls.
const std::vector<ValueType>& ValueTypes() {
  static const std::vector<ValueType> types = MakeValueTypes();
  return types;
}

// The match is exact and case-sensitive. The pointer leads into the shared list, so the caller
// must not delete it.
const ValueType* FindValueType(const std::string& name) {
  for (const ValueType& type : ValueTypes()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

// Functions and constants become field lines just like the members of a value, because one class
// entry describes both the value and the global table of that name.
std::string ValueFieldAnnotations(const ValueType& type) {
  std::string out;
  for (const ValueMember& field : type.fields)
    out += fmt::format("---@field {} {} {}\n", field.name, field.type, field.doc);
  for (const ValueMember& function : type.functions) {
    out += fmt::format("---@field {} {} {}\n", function.name, function.type, function.doc);
  }
  return out;
}

// Here the two lists stay apart: "obj.x" for what a value carries, "Vector3.New" for what is
// reached through the global table. A type without a constructor gets no line for calling its
// name.
std::string ValueFieldReference(const ValueType& type) {
  std::string out;
  if (!type.constructor.empty()) out += "- `" + type.name + "(...)`: `" + type.constructor + "` — a new value\n";
  for (const ValueMember& field : type.fields) {
    out += fmt::format("- `obj.{}`: `{}` — {}\n", field.name, field.type, field.doc);
  }
  for (const ValueMember& function : type.functions) {
    out += fmt::format("- `{}.{}`: `{}` — {}\n", type.name, function.name, function.type, function.doc);
  }
  return out;
}

std::string ValueTypeAnnotations(const std::vector<std::string>& boundClasses) {
  std::string out;
  for (const ValueType& type : ValueTypes()) {
    // A bound class has its own entry with these members already merged in by
    // WriteClassAnnotations; a second one would declare it twice.
    if (std::find(boundClasses.begin(), boundClasses.end(), type.name) != boundClasses.end()) continue;
    out += "--- " + type.doc + "\n---@class " + type.name + "\n" + ValueFieldAnnotations(type);
    // Has to come before the table assignment below, to which the annotations above it attach.
    if (!type.constructor.empty()) out += "---@overload " + type.constructor + "\n";
    out += type.name + " = {}\n\n";
  }
  return out;
}

std::string ValueTypeReference(const std::vector<std::string>& boundClasses) {
  std::string out =
      "## Values\n\nEngine values are Lua tables copied at the host boundary; Quaternion and Bounds, "
      "whose functions are bound classes, are listed with those.\n\n";
  for (const ValueType& type : ValueTypes()) {
    if (std::find(boundClasses.begin(), boundClasses.end(), type.name) != boundClasses.end()) continue;
    // The full stop is added here, so the descriptions in the table are written without one.
    out += "### " + type.name + "\n\n" + type.doc + ".\n\n" + ValueFieldReference(type) + "\n";
  }
  return out;
}

}  // namespace gfapp
