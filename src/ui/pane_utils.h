#pragma once
// The seam between the UI toolkit, the window classes and the Lua host: four replaceable callbacks
// (UI sounds, development-mode asset loading, the two peer-table factories) that start-up fills in, so
// neither the toolkit nor the windows depend on the Lua host; plus item extensions and font
// registration for scripts. A callback that is not set raises GF::Error when it is called.

#include <functional>
#include <memory>
#include <string>

#include "gflua/value.h"
#include "paneui/component.h"
#include "paneui/fonts.h"
#include "scenix/asset_types.h"
#include "shell/lua_peer_table.h"

namespace GF::Resource::UI {
class PaneBase;
}

class PaneUtils {
 public:
  PaneUtils() = delete;

  using PlayClipCallback = std::function<void(std::shared_ptr<scenix::AudioClip> clip, float volumeScale)>;
  // `type` is the object type's name ("Texture", "AudioClip", "UIPackage").
  using LoadAssetAtPathCallback = std::function<std::shared_ptr<scenix::Object>(std::string path, std::string type)>;
  using GetPeerTableCallback = std::function<std::shared_ptr<LuaPeerTable>(
      gflua::Value table, std::shared_ptr<paneui::UIComponent> component, std::string url)>;
  using CreatePeerTableCallback = std::function<std::shared_ptr<LuaPeerTable>(
      std::string luaPath, std::shared_ptr<GF::Resource::UI::PaneBase> target)>;

  static inline PlayClipCallback PlayClip;
  static inline LoadAssetAtPathCallback LoadAssetAtPath;
  static inline GetPeerTableCallback GetPeerTable;
  static inline CreatePeerTableCallback CreatePeerTable;

  // The one dynamic font scripts register into; created empty on first use.
  static const std::shared_ptr<paneui::DynamicFont>& registerFont();

  // Calls through the slots; GF::Error when the slot is empty.
  static void CallPlayClip(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale);
  static std::shared_ptr<scenix::Object> CallLoadAssetAtPath(const std::string& path, scenix::AssetType type);
  static std::shared_ptr<LuaPeerTable> CallGetPeerTable(const gflua::Value& table,
                                                        const std::shared_ptr<paneui::UIComponent>& component,
                                                        const std::string& url);
  static std::shared_ptr<LuaPeerTable> CallCreatePeerTable(const std::string& luaPath,
                                                           const std::shared_ptr<GF::Resource::UI::PaneBase>& target);

  // Every object the toolkit makes for the item at `url` is a new `baseType` ("UIComponent" or
  // "UIButton") whose peer is table.Extend(component, url); it then runs "Ctor" once built. Another
  // base type raises GF::ArgumentError.
  static void SetExtension(const std::string& url, const std::string& baseType, const gflua::Value& table);
  // Registers the font asset "Fonts/<name>" with the toolkit, unless a font is registered already; a
  // name whose asset is missing or no font is skipped silently.
  static void RegisterFont(const std::string& name);

  // Routes the toolkit's one-shot sounds to PlayClip.
  static void ConnectToolkitSounds();
  // A new, empty registerFont (tests).
  static void ResetFontForTests();

 private:
  static std::shared_ptr<paneui::DynamicFont>& FontSlot();
};
