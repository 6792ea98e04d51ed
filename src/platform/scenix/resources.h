#pragma once
// Built-in resources: files below Application::gameDir() + "/Resources/".

#include <optional>
#include <string>

namespace scenix {

class Resources {
 public:
  // The text of "Resources/<path>" with the first existing extension of ".json", ".txt", ".bytes", or
  // the path as given. Empty when there is no such file. A path that is absolute or climbs out of the
  // folder ("..") is refused with an error.
  static std::optional<std::string> LoadText(const std::string& path);
  // Frees every object of the open bundles that nothing but its bundle references; returns how many.
  static int UnloadUnusedAssets();
};

}  // namespace scenix
