/*
 * Turns the stored bytes of one asset into its typed object, by way of a single entry point that
 * picks the route from the asset type and, for fonts, from the first bytes. Text, PNG textures and
 * font files keep their bytes as they are; the rest is parsed as JSON and handed to the reader for
 * its type, which fills a fresh object field by field. Types the switch does not cover go to a
 * table of readers installed at run time, so installation has to come before decoding. Malformed
 * content is reported as AssetFormatError, and the name is set last, on the finished object.
 */
#include "scenix/asset_types_decode.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string_view>

#include "scenix/asset_types_json.h"
#include "scenix/bundle_manifest.h"
#include "scenix/object_template.h"
#include "scenix/texture_limits.h"

namespace scenix {
namespace {

using nlohmann::json;

// Serves both a standalone sprite and the entries of an atlas. The fallbacks are the new sprite's
// own values, so the defaults (pivot 0.5, 0.5 and 100 pixels per unit) are kept in the struct
// alone.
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
    // Atlas sprites are found by name, so an entry without one could not be looked up and fails
    // the whole atlas.
    if (spriteName.empty()) throw AssetFormatError("every sprite of an atlas needs a \"name\"");
    auto sprite = ReadSprite(entry, spriteName);
    // The atlas page is only a default: a sprite that gives its own "texture" keeps it.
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
  // A length of 0 is accepted, but a frequency or channel count of 0 is not. Absent keys pass,
  // since their defaults (0 seconds, 44100, 1) meet the check.
  if (clip->length < 0 || clip->frequency <= 0 || clip->channels <= 0)
    throw AssetFormatError("an audio clip needs a length >= 0 and a positive frequency and channel count");
  return clip;
}

// Reads the description form only, so `data` stays empty; the bytes of a font file are taken in
// DecodeAsset and do not come here.
std::shared_ptr<Object> ReadFont(const json& doc) {
  auto font = std::make_shared<Font>();
  for (const json& family : detail::JsonArray(doc, "fontNames")) {
    if (!family.is_string()) throw AssetFormatError("\"fontNames\" must hold names");
    font->fontNames.push_back(family.get<std::string>());
  }
  font->fontSize = detail::JsonInt(doc, "fontSize", font->fontSize);
  return font;
}

// Gives a reference either into `doc` or to a static empty object, so the result outlives the call
// and callers can loop over it without testing for absence. Null counts as absent; any other
// non-object is an error.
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
    // The helpers look values up by key, so the bare value is wrapped in a one-key object to get
    // the same type checks. A null entry therefore still creates the property, with the value 0
    // (white for colors below).
    material->floats[property] = detail::JsonFloat(json{{"value", value}}, "value", 0);
  }
  for (const auto& [property, value] : OptionalObject(doc, "colors").items()) {
    material->colors[property] = detail::JsonColor(json{{"value", value}}, "value", Color::white);
  }
  for (const auto& [property, slot] : OptionalObject(doc, "textures").items()) {
    detail::RequireObject(slot, "a texture property");
    // Indexing creates the slot with offset 0, 0 and scale 1, 1, and those values then act as the
    // fallbacks for the keys the document leaves out.
    Material::TextureSlot& out = material->textures[property];
    out.texture = detail::JsonString(slot, "texture");
    out.offset = detail::JsonVector2(slot, "offset", out.offset);
    out.scale = detail::JsonVector2(slot, "scale", out.scale);
  }
  return material;
}

std::vector<std::string> UIStrings(const json& entry, const char* key) {
  std::vector<std::string> strings;
  for (const json& value : detail::JsonArray(entry, key)) {
    if (!value.is_string()) throw AssetFormatError(fmt::format("\"{0}\" must list strings", key));
    strings.push_back(value.get<std::string>());
  }
  return strings;
}

// Checks the type of each element but not how many there are, so the code that uses a pivot or a
// step's values must look at the size itself.
std::vector<float> UIFloats(const json& entry, const char* key) {
  std::vector<float> numbers;
  for (const json& value : detail::JsonArray(entry, key)) {
    if (!value.is_number()) throw AssetFormatError(fmt::format("\"{0}\" must list numbers", key));
    numbers.push_back(value.get<float>());
  }
  return numbers;
}

// The property and ease words are kept as written; an unknown word is not refused here.
UIPackageDescription::TransitionStep ReadUIStep(const json& entry) {
  detail::RequireObject(entry, "a transition step");
  UIPackageDescription::TransitionStep step;
  step.target = detail::JsonString(entry, "target");
  step.property = detail::JsonString(entry, "property");
  step.time = detail::JsonFloat(entry, "time", 0);
  step.duration = detail::JsonFloat(entry, "duration", 0);
  step.from = UIFloats(entry, "from");
  step.to = UIFloats(entry, "to");
  step.ease = detail::JsonString(entry, "ease");
  return step;
}

// Reads every field whatever the child's kind, so fields that do not belong to the kind simply
// keep their defaults. The fallbacks repeat the defaults in the Child struct; change both
// together, or children built by hand and decoded ones will differ.
UIPackageDescription::Child ReadUIChild(const json& entry) {
  detail::RequireObject(entry, "an item child");
  UIPackageDescription::Child child;
  child.name = detail::JsonString(entry, "name");
  child.kind = detail::JsonString(entry, "kind");
  child.item = detail::JsonString(entry, "item");
  child.text = detail::JsonString(entry, "text");
  child.image = detail::JsonString(entry, "image");
  child.sound = detail::JsonString(entry, "sound");
  child.x = detail::JsonFloat(entry, "x", 0);
  child.y = detail::JsonFloat(entry, "y", 0);
  child.width = detail::JsonFloat(entry, "width", 0);
  child.height = detail::JsonFloat(entry, "height", 0);
  child.pivot = UIFloats(entry, "pivot");
  child.visible = detail::JsonBool(entry, "visible", true);
  child.placeholder = detail::JsonString(entry, "placeholder");
  child.maxLength = detail::JsonInt(entry, "maxLength", 0);
  child.password = detail::JsonBool(entry, "password", false);
  child.multiline = detail::JsonBool(entry, "multiline", false);
  child.value = detail::JsonFloat(entry, "value", 0);
  child.min = detail::JsonFloat(entry, "min", 0);
  child.max = detail::JsonFloat(entry, "max", 100);
  child.defaultItem = detail::JsonString(entry, "defaultItem");
  child.layout = detail::JsonString(entry, "layout");
  child.columns = detail::JsonInt(entry, "columns", 1);
  child.lineGap = detail::JsonFloat(entry, "lineGap", 0);
  // The key is "virtual", but the field needs another name because that word is reserved in C++.
  child.isVirtual = detail::JsonBool(entry, "virtual", false);
  child.scroll = detail::JsonString(entry, "scroll");
  child.controller = detail::JsonString(entry, "controller");
  child.pages = UIStrings(entry, "pages");
  child.page = detail::JsonString(entry, "page");
  child.url = detail::JsonString(entry, "url");
  child.fill = detail::JsonString(entry, "fill");
  child.align = detail::JsonString(entry, "align");
  child.verticalAlign = detail::JsonString(entry, "verticalAlign");
  child.shrinkOnly = detail::JsonBool(entry, "shrinkOnly", false);
  child.autoSize = detail::JsonBool(entry, "autoSize", false);
  child.items = UIStrings(entry, "items");
  child.values = UIStrings(entry, "values");
  child.selectedIndex = detail::JsonInt(entry, "selectedIndex", 0);
  child.visibleItemCount = detail::JsonInt(entry, "visibleItemCount", 0);
  child.draggable = detail::JsonBool(entry, "draggable", false);
  for (const json& record : detail::JsonArray(entry, "relations")) {
    detail::RequireObject(record, "a relation");
    // Filled by position: target, then type. Both are strings, so reordering the struct's members
    // would swap them without a compile error.
    child.relations.push_back({detail::JsonString(record, "target"), detail::JsonString(record, "type")});
  }
  return child;
}

std::shared_ptr<Object> ReadUIPackage(const json& doc) {
  auto package = std::make_shared<UIPackageDescription>();
  package->id = detail::JsonString(doc, "id");
  package->packageName = detail::JsonString(doc, "name");
  for (const json& record : detail::JsonArray(doc, "dependencies")) {
    detail::RequireObject(record, "a dependency record");
    std::map<std::string, std::string>& out = package->dependencies.emplace_back();
    for (const auto& [key, value] : record.items()) {
      // Stricter than the string helper: null is refused here as well, not treated as absent.
      if (!value.is_string()) throw AssetFormatError(fmt::format("the dependency field \"{0}\" must be a string", key));
      out[key] = value.get<std::string>();
    }
  }
  // All items are appended before IndexItems runs, because an index built earlier would no longer
  // match the item count and lookups would fall back to scanning.
  for (const json& entry : detail::JsonArray(doc, "items")) {
    detail::RequireObject(entry, "an item");
    UIPackageDescription::Item& item = package->items.emplace_back();
    item.id = detail::JsonString(entry, "id");
    item.name = detail::JsonString(entry, "name");
    item.kind = detail::JsonString(entry, "kind");
    item.width = detail::JsonFloat(entry, "width", 0);
    item.height = detail::JsonFloat(entry, "height", 0);
    item.file = detail::JsonString(entry, "file");
    item.scroll = detail::JsonString(entry, "scroll");
    for (const json& record : detail::JsonArray(entry, "controllers")) {
      detail::RequireObject(record, "a controller");
      item.controllers.push_back({detail::JsonString(record, "name"), UIStrings(record, "pages")});
    }
    for (const json& record : detail::JsonArray(entry, "transitions")) {
      detail::RequireObject(record, "a transition");
      auto& transition = item.transitions.emplace_back();
      transition.name = detail::JsonString(record, "name");
      for (const json& step : detail::JsonArray(record, "steps")) transition.steps.push_back(ReadUIStep(step));
    }
    // Children are appended in document order, which is the child order of the component.
    for (const json& child : detail::JsonArray(entry, "children")) item.children.push_back(ReadUIChild(child));
  }
  package->IndexItems();
  return package;
}

// PNG: the signature, then the IHDR chunk whose first fields are the width and the height.
std::shared_ptr<Object> ReadTexture(std::string bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes cover the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
  // height (4). Testing the size first keeps the substr calls and the reads at 16 and 20 within
  // the data.
  if (bytes.size() < 24 || std::string_view(bytes).substr(0, 8) != kSignature ||
      std::string_view(bytes).substr(12, 4) != "IHDR")
    throw AssetFormatError("a texture must be a PNG file (signature and IHDR header)");
  auto bigEndian = [&](std::size_t at) {
    std::uint32_t value = 0;
    // The cast stops a byte of 0x80 or more from being sign-extended where char is signed. Bytes
    // 00 00 02 00 give 2, then 2 << 8 = 512.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  const std::uint32_t width = bigEndian(16), height = bigEndian(20);
  if (width == 0 || height == 0) throw AssetFormatError("a texture's PNG header gives a size of 0 pixels");
  // Refused before anything is decoded: the header alone decides how much memory the pixels take.
  const TextureLimits& limits = TextureLimits::Current();
  // A size equal to a limit passes. The product is taken in 64 bits, since 65536 x 65536 would
  // wrap to 0 in 32 bits and slip under the pixel limit.
  if (width > limits.side || height > limits.side ||
      std::uint64_t{width} * height > limits.pixels) {
    throw AssetFormatError(fmt::format("a texture of {0}x{1} pixels is larger than the limit ({2} per side, {3} in all)",
                                       width, height, limits.side, limits.pixels));
  }
  auto texture = std::make_shared<Texture>();
  texture->width = static_cast<int>(width);
  texture->height = static_cast<int>(height);
  // Moved only after the header has been read, as bigEndian reads from `bytes` by reference.
  texture->png = std::move(bytes);
  return texture;
}

// TrueType and OpenType files (and collections) by their first four bytes.
bool IsFontFile(std::string_view bytes) {
  // substr shortens the tag when there are fewer than four bytes, so short or empty data matches
  // nothing and is then tried as JSON.
  const std::string_view tag = bytes.substr(0, 4);
  // The first tag holds zero bytes, so its length is given; without it the view would end at the
  // leading zero and be empty.
  return tag == std::string_view("\0\1\0\0", 4) || tag == "true" || tag == "OTTO" || tag == "ttcf";
}

// A function-local static is built on first use, so a reader can be installed even from another
// file's static initialiser. The map has no lock of its own: install readers before other threads
// decode.
std::map<AssetType, JsonAssetReader>& InstalledReaders() {
  static std::map<AssetType, JsonAssetReader> readers;
  return readers;
}

std::shared_ptr<Object> DecodeJson(AssetType type, const std::string& bytes) {
  // The manifest parses its own text, so it leaves before the shared parse and object check.
  if (type == AssetType::Manifest) return AssetBundleManifest::FromJson(bytes);
  const json doc = detail::ParseAssetJson(bytes);
  detail::RequireObject(doc, fmt::format("a {0}", AssetTypeName(type)));
  // Built-in types return from the switch, so a reader installed for one of them is not consulted.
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
  // The second test skips an entry holding an empty function, which counts as no reader.
  if (auto it = InstalledReaders().find(type); it != InstalledReaders().end() && it->second) {
    auto object = it->second(doc);
    // DecodeAsset sets the name on the result without testing it, so a null has to be stopped
    // here.
    if (!object) throw AssetFormatError(fmt::format("the {0} reader gave nothing", AssetTypeName(type)));
    return object;
  }
  throw AssetFormatError(fmt::format("no reader for objects of type {0}", static_cast<int>(type)));
}

}  // namespace

// Replaces any earlier reader for the type; passing an empty function takes it out of use.
void SetJsonAssetReader(AssetType type, JsonAssetReader reader) { InstalledReaders()[type] = std::move(reader); }

// Takes the bytes by value so that text, textures and font files can move them into the object
// rather than copy them.
std::shared_ptr<Object> DecodeAsset(AssetType type, std::string bytes, const std::string& name) {
  std::shared_ptr<Object> object;
  if (type == AssetType::TextAsset) {
    object = std::make_shared<TextAsset>(std::move(bytes));
  } else if (type == AssetType::Texture) {
    object = ReadTexture(std::move(bytes));
  } else if (type == AssetType::Font && IsFontFile(bytes)) {
    auto font = std::make_shared<Font>();
    font->data = std::move(bytes);
    object = std::move(font);
  } else {
    // Errors thrown by the JSON library become AssetFormatError, so callers have one type to catch
    // for bad content. An AssetFormatError from the readers is not a json exception and passes
    // through with its own message.
    try {
      object = DecodeJson(type, bytes);
    } catch (const nlohmann::json::exception& e) {
      throw AssetFormatError(e.what());
    }
  }
  // Applied to every type, replacing the empty name a standalone sprite was read with. The sprites
  // inside an atlas keep the names from their entries.
  object->set_name(name);
  return object;
}

}  // namespace scenix
