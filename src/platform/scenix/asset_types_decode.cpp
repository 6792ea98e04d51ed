#include "scenix/asset_types_decode.h"

#include <fmt/format.h>

#include "scenix/asset_types_json.h"
#include "scenix/bundle_manifest.h"
#include "scenix/object_template.h"

namespace scenix {
namespace {

using nlohmann::json;

std::shared_ptr<Sprite> ReadSprite(const json& object, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->set_name(std::move(name));
  sprite->texture = detail::JsonString(object, "texture");
  sprite->rect = detail::JsonRect(object, "rect");
  sprite->pivot = detail::JsonVector2(object, "pivot", sprite->pivot);
  sprite->pixelsPerUnit = detail::JsonFloat(object, "pixelsPerUnit", sprite->pixelsPerUnit);
  return sprite;
}

std::shared_ptr<Object> ReadAtlas(const json& doc) {
  const std::string page = detail::JsonString(doc, "texture");
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const json& entry : detail::JsonArray(doc, "sprites")) {
    detail::RequireObject(entry, "a sprite");
    std::string spriteName = detail::JsonString(entry, "name");
    if (spriteName.empty()) throw AssetFormatError("every sprite of an atlas needs a \"name\"");
    auto sprite = ReadSprite(entry, spriteName);
    if (sprite->texture.empty()) sprite->texture = page;
    sprites.push_back(std::move(sprite));
  }
  return std::make_shared<SpriteAtlas>(std::move(sprites));
}

std::shared_ptr<Object> ReadAudio(const json& doc) {
  auto clip = std::make_shared<AudioClip>();
  clip->length = detail::JsonFloat(doc, "length", 0);
  clip->frequency = detail::JsonInt(doc, "frequency", clip->frequency);
  clip->channels = detail::JsonInt(doc, "channels", clip->channels);
  if (clip->length < 0 || clip->frequency <= 0 || clip->channels <= 0)
    throw AssetFormatError("an audio clip needs a length >= 0 and a positive frequency and channel count");
  return clip;
}

std::shared_ptr<Object> ReadFont(const json& doc) {
  auto font = std::make_shared<Font>();
  for (const json& family : detail::JsonArray(doc, "fontNames")) {
    if (!family.is_string()) throw AssetFormatError("\"fontNames\" must hold names");
    font->fontNames.push_back(family.get<std::string>());
  }
  font->fontSize = detail::JsonInt(doc, "fontSize", font->fontSize);
  return font;
}

const json& OptionalObject(const json& doc, const char* key) {
  static const json empty = json::object();
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return empty;
  if (!it->is_object()) throw AssetFormatError(fmt::format("\"{0}\" must be an object", key));
  return *it;
}

std::shared_ptr<Object> ReadMaterial(const json& doc) {
  auto material = std::make_shared<Material>();
  material->shader = detail::JsonString(doc, "shader");
  for (const auto& [property, value] : OptionalObject(doc, "floats").items()) {
    material->floats[property] = detail::JsonFloat(json{{"value", value}}, "value", 0);
  }
  for (const auto& [property, value] : OptionalObject(doc, "colors").items()) {
    material->colors[property] = detail::JsonColor(json{{"value", value}}, "value", Color::white);
  }
  for (const auto& [property, slot] : OptionalObject(doc, "textures").items()) {
    detail::RequireObject(slot, "a texture property");
    Material::TextureSlot& out = material->textures[property];
    out.texture = detail::JsonString(slot, "texture");
    out.offset = detail::JsonVector2(slot, "offset", out.offset);
    out.scale = detail::JsonVector2(slot, "scale", out.scale);
  }
  return material;
}

std::shared_ptr<Object> ReadUIPackage(const json& doc) {
  auto package = std::make_shared<UIPackageDescription>();
  package->id = detail::JsonString(doc, "id");
  package->packageName = detail::JsonString(doc, "name");
  for (const json& record : detail::JsonArray(doc, "dependencies")) {
    detail::RequireObject(record, "a dependency record");
    std::map<std::string, std::string>& out = package->dependencies.emplace_back();
    for (const auto& [key, value] : record.items()) {
      if (!value.is_string()) throw AssetFormatError(fmt::format("the dependency field \"{0}\" must be a string", key));
      out[key] = value.get<std::string>();
    }
  }
  for (const json& entry : detail::JsonArray(doc, "items")) {
    detail::RequireObject(entry, "an item");
    UIPackageDescription::Item& item = package->items.emplace_back();
    item.id = detail::JsonString(entry, "id");
    item.name = detail::JsonString(entry, "name");
    item.kind = detail::JsonString(entry, "kind");
    for (const json& child : detail::JsonArray(entry, "children")) {
      detail::RequireObject(child, "an item child");
      item.children.push_back(detail::JsonString(child, "name"));
    }
  }
  return package;
}

std::shared_ptr<Object> DecodeJson(AssetType type, const std::string& bytes) {
  if (type == AssetType::Manifest) return AssetBundleManifest::FromJson(bytes);
  const json doc = detail::ParseAssetJson(bytes);
  detail::RequireObject(doc, fmt::format("a {0}", AssetTypeName(type)));
  switch (type) {
    case AssetType::SpriteAtlas:
      return ReadAtlas(doc);
    case AssetType::Sprite:
      return ReadSprite(doc, "");
    case AssetType::AudioClip:
      return ReadAudio(doc);
    case AssetType::Font:
      return ReadFont(doc);
    case AssetType::Material:
      return ReadMaterial(doc);
    case AssetType::ObjectTemplate:
      return std::make_shared<ObjectTemplate>(ParseTemplateNode(doc));
    case AssetType::Scene:
      return std::make_shared<SceneAsset>(ParseSceneRoots(doc));
    case AssetType::UIPackage:
      return ReadUIPackage(doc);
    default:
      break;
  }
  throw AssetFormatError(fmt::format("no reader for objects of type {0}", static_cast<int>(type)));
}

}  // namespace

std::shared_ptr<Object> DecodeAsset(AssetType type, std::string bytes, const std::string& name) {
  std::shared_ptr<Object> object;
  if (type == AssetType::TextAsset) {
    object = std::make_shared<TextAsset>(std::move(bytes));
  } else {
    try {
      object = DecodeJson(type, bytes);
    } catch (const nlohmann::json::exception& e) {
      throw AssetFormatError(e.what());
    }
  }
  object->set_name(name);
  return object;
}

}  // namespace scenix
