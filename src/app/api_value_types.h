#pragma once
// The engine values scripts build and combine in Lua (Vector3, Color, Ray, ...): Lua tables with a
// metatable, converted at the host boundary, so no registration describes them. Their faces are
// written down here once, for the type definitions and the API reference.

#include <string>
#include <vector>

namespace gfapp {

struct ValueMember {
  std::string name;
  std::string type;  // a Lua type, or a fun(...) signature for functions
  std::string doc;
};

struct ValueType {
  std::string name;
  std::string doc;
  std::string constructor;             // the fun(...) signature of Name(...), or "" when scripts do not build one
  std::vector<ValueMember> fields;     // on a value
  std::vector<ValueMember> functions;  // on the global table (constants and functions)
};

const std::vector<ValueType>& ValueTypes();
// The value type of that name, or null. Quaternion and Bounds are also bound classes (their statics are
// registrations); their value faces only add what a value carries.
const ValueType* FindValueType(const std::string& name);

// A value's members as `---@field` lines and as reference lines, for the class of the same name.
std::string ValueFieldAnnotations(const ValueType& type);
std::string ValueFieldReference(const ValueType& type);
// `---@class` entries and reference sections of the value types that are no bound class.
std::string ValueTypeAnnotations(const std::vector<std::string>& boundClasses);
std::string ValueTypeReference(const std::vector<std::string>& boundClasses);

}  // namespace gfapp
