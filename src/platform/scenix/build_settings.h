#pragma once
// The game's build settings: the values of ProjectSettings/host.json in the game folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scenix {

class BuildSettings {
 public:
  // The text under `key`; "" when the file, the key or a text value is missing. A file that is not a
  // JSON object is logged once per read.
  static std::string Text(std::string_view key);
  // A whole-number setting; nullopt when missing, and also (logged) when it is not a whole number.
  static std::optional<std::int64_t> Integer(std::string_view key);
  // A path setting: relative paths are taken from the game folder; "" when unset.
  static std::string Path(std::string_view key);
};

}  // namespace scenix
