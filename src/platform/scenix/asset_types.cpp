/*
 * Implements the asset types' small queries: type names, text decoding, sprite lookup, texture
 * placement and item lookup in a UI package. The package lookup has the most state: IndexItems
 * records where names and ids sit in items, and FindItem and FindItemById both go through Lookup,
 * which uses that index while the item count still matches and scans otherwise.
 */
#include "scenix/asset_types.h"

namespace scenix {

// Also the list of valid types: IsKnownAssetType accepts a raw byte only if it has a case here, so
// a new type needs one. Some names differ from their enumerators, such as "AssetBundleManifest"
// for Manifest.
const char* AssetTypeName(AssetType type) {
  switch (type) {
    case AssetType::TextAsset:
      return "TextAsset";
    case AssetType::SpriteAtlas:
      return "SpriteAtlas";
    case AssetType::Sprite:
      return "Sprite";
    case AssetType::AudioClip:
      return "AudioClip";
    case AssetType::Font:
      return "Font";
    case AssetType::Material:
      return "Material";
    case AssetType::ObjectTemplate:
      return "ObjectTemplate";
    case AssetType::Scene:
      return "Scene";
    case AssetType::UIPackage:
      return "UIPackage";
    case AssetType::Manifest:
      return "AssetBundleManifest";
    case AssetType::Texture:
      return "Texture";
    case AssetType::SkinningAnimation:
      return "GPUSkinningAnimation";
  }
  return nullptr;
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only the bytes A to Z change, whatever the locale, so multi-byte UTF-8 characters pass
    // through intact.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool IsKnownAssetType(std::uint8_t value) { return AssetTypeName(static_cast<AssetType>(value)) != nullptr; }

std::string TextAsset::text() const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Drops one leading UTF-8 byte order mark, so the bytes EF BB BF 68 69 read as "hi"; a mark
  // further in is kept.
  if (std::string_view(bytes_).starts_with(kByteOrderMark)) return bytes_.substr(kByteOrderMark.size());
  return bytes_;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const auto& sprite : sprites_) {
    if (sprite->name() == name) return sprite;
  }
  return nullptr;
}

void SpriteAtlas::DestroyNow(bool runHooks) {
  // The sprites go first, while the atlas still stands; runHooks reaches only the atlas's own
  // teardown.
  for (const auto& sprite : sprites_) Object::DestroyImmediate(sprite);
  Object::DestroyNow(runHooks);
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
  auto it = textures.find(property);
  // A property with no entry reads as offset 0 and, in GetTextureScale, scale 1; find is used so
  // that asking does not add one.
  return it == textures.end() ? Vector2{0, 0} : it->second.offset;
}

Vector2 Material::GetTextureScale(const std::string& property) const {
  auto it = textures.find(property);
  return it == textures.end() ? Vector2{1, 1} : it->second.scale;
}

void UIPackageDescription::IndexItems() {
  byName_.clear();
  byId_.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    byName_.try_emplace(items[i].name, i);  // the first of a name wins, as a scan finds it
    byId_.try_emplace(items[i].id, i);
  }
  // Remembers the size the index was built for; Lookup compares it to notice added or removed
  // items.
  indexedCount_ = items.size();
}

// The index and field must describe the same key, as the two callers below pair them. The result
// points into items, so it is not a copy.
const UIPackageDescription::Item* UIPackageDescription::Lookup(const ItemIndex& index, std::string_view key,
                                                               std::string Item::*field) const {
  // With 3 items indexed and a fourth appended, 3 != 4 sends the search to the scan. While the
  // counts match, a key missing from the index gives null at once.
  if (indexedCount_ == items.size() && indexedCount_ > 0) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    const Item& item = items[it->second];
    if (item.*field == key) return &item;  // else renamed since: scan
  }
  for (const auto& item : items) {
    if (item.*field == key) return &item;
  }
  return nullptr;
}

const UIPackageDescription::Item* UIPackageDescription::FindItem(std::string_view name) const {
  return Lookup(byName_, name, &Item::name);
}

const UIPackageDescription::Item* UIPackageDescription::FindItemById(std::string_view id) const {
  return Lookup(byId_, id, &Item::id);
}

}  // namespace scenix
