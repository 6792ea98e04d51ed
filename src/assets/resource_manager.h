#pragma once
// The static resource facade. For now it holds the reads of the shared script folder (Lua files and
// ".sproto" schemas): loose files below the project's Shared folder in development mode, text assets
// under "Luac/" in bundle mode.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace GF::Resource {

class ResourceManager {
 public:
  ResourceManager() = delete;

  // A text asset by asset path ("Luac/shared/p/q"): its bytes or its text, or none when there is no
  // such text asset. Bundle mode reads scripts and shared files through these; the asset layer
  // connects them to its loads.
  using TextAssetRead = std::function<std::optional<std::string>(const std::string& assetPath)>;
  struct BundleTextReads {
    TextAssetRead bytes;
    TextAssetRead text;
  };
  static BundleTextReads& BundleReads();
  // Reads through the connected bundle reads; none, with a logged error, when none is connected.
  static std::optional<std::string> BundleBytes(const std::string& assetPath);
  static std::optional<std::string> BundleText(const std::string& assetPath);

  // A shared file as bytes; `extension` is accepted and not used. None (with a logged error) when the
  // file is missing.
  static std::optional<std::string> LoadSharedBytes(const std::string& filePath, const std::string& extension);
  static std::optional<std::string> LoadSharedText(const std::string& filePath);

  // Bundle mode: the asset path of a shared file ("p/q.sproto" gives "Luac/shared/p/q"); none for the
  // binding layer's utility script, which never comes from the game's files.
  static std::optional<std::string> SharedAssetPath(std::string_view filePath);
  // Bundle mode: the asset path of a script file ("a\\b\\c.lua" gives "Luac/a/b/c"); none for the
  // utility script.
  static std::optional<std::string> ScriptAssetPath(std::string_view filePath);
};

}  // namespace GF::Resource
