/*
 * Connects the UI toolkit and the windows to callbacks held in static slots, and lets scripts
 * extend toolkit items and fill one shared font. Each Call function tests its slot, copies the
 * callback and runs the copy, so an empty slot fails at the call, not at start-up. SetExtension
 * stores a factory that reaches GetPeerTable only when an object is built, and the sound hook
 * looks up PlayClip just as late.
 */
#include "ui/pane_utils.h"

#include <utility>

#include "assets/resource_manager.h"
#include "files/errors.h"
#include "paneui/button.h"
#include "paneui/object_factory.h"
#include "paneui/sounds.h"
#include "ui/component_peer.h"

namespace {

// Hands back the slot itself, not a copy, so callers copy it before calling. An empty
// std::function tests false and raises, for example, "PaneUtils.PlayClip is not set".
template <class Callback>
const Callback& Required(const Callback& callback, const char* name) {
  if (!callback) throw GF::Error(std::string("PaneUtils.") + name + " is not set");
  return callback;
}

// Resolved once, when the extension is set, so a wrong base type raises there and not later while
// the toolkit builds an object.
std::function<std::shared_ptr<paneui::UIComponent>()> MakerOf(const std::string& baseType) {
  if (baseType == "UIComponent") return [] { return std::make_shared<paneui::UIComponent>(); };
  if (baseType == "UIButton") return [] { return std::make_shared<paneui::UIButton>(); };
  throw GF::ArgumentError("PaneUtils.SetExtension: the base type must be UIComponent or UIButton, not " + baseType);
}

}  // namespace

// Returns the pointer by reference so that ResetFontForTests can put another font in its place.
std::shared_ptr<paneui::DynamicFont>& PaneUtils::FontSlot() {
  static auto font = std::make_shared<paneui::DynamicFont>();
  return font;
}

const std::shared_ptr<paneui::DynamicFont>& PaneUtils::registerFont() { return FontSlot(); }

void PaneUtils::ResetFontForTests() { FontSlot() = std::make_shared<paneui::DynamicFont>(); }

void PaneUtils::CallPlayClip(const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale) {
  const PlayClipCallback callback = Required(PlayClip, "PlayClip");  // it may replace itself
  callback(clip, volumeScale);
}

std::shared_ptr<scenix::Object> PaneUtils::CallLoadAssetAtPath(const std::string& path, scenix::AssetType type) {
  const LoadAssetAtPathCallback callback = Required(LoadAssetAtPath, "LoadAssetAtPath");
  // A null name becomes "", because a std::string must not be built from a null pointer.
  const char* typeName = scenix::AssetTypeName(type);
  return callback(path, typeName ? typeName : "");
}

std::shared_ptr<LuaPeerTable> PaneUtils::CallGetPeerTable(const gflua::Value& table,
                                                          const std::shared_ptr<paneui::UIComponent>& component,
                                                          const std::string& url) {
  const GetPeerTableCallback callback = Required(GetPeerTable, "GetPeerTable");
  return callback(table, component, url);
}

std::shared_ptr<LuaPeerTable> PaneUtils::CallCreatePeerTable(const std::string& luaPath,
                                                             const std::shared_ptr<GF::Resource::UI::PaneBase>& target) {
  const CreatePeerTableCallback callback = Required(CreatePeerTable, "CreatePeerTable");
  return callback(luaPath, target);
}

void PaneUtils::SetExtension(const std::string& url, const std::string& baseType, const gflua::Value& table) {
  auto make = MakerOf(baseType);
  paneui::ObjectFactory::SetPackageItemExtension(url, [make = std::move(make), table, url] {
    auto component = make();
    // The component must exist first, since the peer factory receives it.
    ComponentPeer::Bind(*component, CallGetPeerTable(table, component, url));
    return component;
  });
}

void PaneUtils::RegisterFont(const std::string& name) {
  const auto& font = registerFont();
  if (font->HasFont()) return;
  const std::string path = "Fonts/" + name;
  // Tested before the shared font is touched: a failed name leaves it empty, so a later call can
  // still register another.
  if (!std::dynamic_pointer_cast<scenix::Font>(GF::Resource::ResourceManager::LoadAsset(path))) return;
  font->name = name;
  font->nativeFont = std::dynamic_pointer_cast<scenix::Font>(GF::Resource::ResourceManager::LoadAsset(path));
  paneui::FontManager::RegisterFont(font);
}

void PaneUtils::ConnectToolkitSounds() {
  paneui::Sounds::SetPlayer([](const std::shared_ptr<scenix::AudioClip>& clip, float volumeScale) {
    CallPlayClip(clip, volumeScale);
  });
}
