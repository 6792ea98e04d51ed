#pragma once
// Shader property identifiers: each property name gets one integer for the life of the process, so
// that scripts and components can name "_MainTex" once and pass the id on every frame.

#include <string>
#include <string_view>

namespace scenix {

class Shader {
 public:
  // The same id for the same name, whatever the order of first use; never 0.
  static int PropertyToID(std::string_view name);
  // The name behind an id; throws std::out_of_range for an id PropertyToID never gave.
  static const std::string& PropertyName(int id);
};

}  // namespace scenix
