#pragma once
// The typed objects a bundle (or a project file in development mode) holds. Each is an engine object:
// unloading a bundle with its objects destroys them, and a destroyed asset tests as null.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scenix/color.h"
#include "scenix/object.h"
#include "scenix/vector.h"

namespace scenix {

// Stored as one byte in the bundle table; the values are part of the file format.
enum class AssetType : std::uint8_t {
  TextAsset = 1,
  SpriteAtlas = 2,
  Sprite = 3,
  AudioClip = 4,
  Font = 5,
  Material = 6,
  ObjectTemplate = 7,
  Scene = 8,
  UIPackage = 9,
  Manifest = 10,
  Texture = 11,
  SkinningAnimation = 12,  // baked GPU-skinning animation records (read by gpuskin)
};

// Raised while decoding an asset whose data does not have its type's form; the message says why.
class AssetFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Asset paths and names compare lowercased; only ASCII letters change, so the packer and the client
// agree on every name whatever the locale.
std::string ToLowerAscii(std::string_view text);

// Null for a byte that names no type.
const char* AssetTypeName(AssetType type);
bool IsKnownAssetType(std::uint8_t value);

// Text and raw bytes (configuration texts, scripts, data tables).
class TextAsset final : public Object {
 public:
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}
  const std::string& bytes() const { return bytes_; }
  // The bytes read as UTF-8 (a leading byte-order mark is dropped).
  std::string text() const;

 private:
  std::string bytes_;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// A region of a texture page.
class Sprite final : public Object {
 public:
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left corner
  float pixelsPerUnit = 100.0f;
  std::string texture;  // the texture page the region is cut from
};

// Sprites packed together; looked up by name.
class SpriteAtlas final : public Object {
 public:
  explicit SpriteAtlas(std::vector<std::shared_ptr<Sprite>> sprites) : sprites_(std::move(sprites)) {}
  // Null when the atlas holds no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites_; }

 private:
  void DestroyNow(bool runHooks) override;  // takes its sprites with it

  std::vector<std::shared_ptr<Sprite>> sprites_;
};

// Sound data: the description fields and, when the asset carries them, the encoded bytes.
class AudioClip final : public Object {
 public:
  float length = 0;  // seconds
  int frequency = 44100;
  int channels = 1;
  std::string data;
  int samples() const { return static_cast<int>(length * static_cast<float>(frequency)); }
};

// A font: a description (family names and size) or the TrueType bytes of a font file in `data`.
class Font final : public Object {
 public:
  std::vector<std::string> fontNames;  // family names, preferred first
  int fontSize = 16;
  std::string data;
};

// An image: the bytes of a PNG file with the size its header gives. Sprites, atlases, UI images and
// materials refer to textures by name; the drawer decodes the pixels.
class Texture final : public Object {
 public:
  std::string png;
  int width = 0;
  int height = 0;
};

// Shader name and property values; texture properties name textures and carry offset and scale.
class Material final : public Object {
 public:
  struct TextureSlot {
    std::string texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };

  std::string shader;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, TextureSlot> textures;

  void SetTextureOffset(const std::string& property, const Vector2& offset) { textures[property].offset = offset; }
  void SetTextureScale(const std::string& property, const Vector2& scale) { textures[property].scale = scale; }
  Vector2 GetTextureOffset(const std::string& property) const;
  Vector2 GetTextureScale(const std::string& property) const;
  // The same by shader property id (Shader::PropertyToID); material.cpp.
  void SetTextureOffset(int propertyId, const Vector2& offset);
  void SetTextureScale(int propertyId, const Vector2& scale);
  Vector2 GetTextureOffset(int propertyId) const;
  Vector2 GetTextureScale(int propertyId) const;
  // "_Color" (white when unset) and the "_MainTex" slot.
  Color color() const;
  void set_color(const Color& value) { colors["_Color"] = value; }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void set_mainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void set_mainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
  // A new material with the same shader and properties, named "<name> (Instance)".
  std::shared_ptr<Material> CloneInstance() const;
};

// The description of a UI package: identity, the packages it needs and its items.
class UIPackageDescription final : public Object {
 public:
  // One child of a component item, in child order: an object made from another item ("item", the
  // item's name or "Package/Item"), or a plain object of its own kind.
  struct Child {
    std::string name;
    std::string kind;   // "component", "button", "text", "richtext", "image", "input", "list", "progress",
                        // "slider", "loader" or "combo"
    std::string item;
    std::string text;   // text fields and button titles
    std::string image;  // image objects: the image item shown
    std::string sound;  // buttons: the sound item played on a click
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<float> pivot;  // x, y in fractions of its size; empty for the top left
    bool visible = true;
    // Inputs.
    std::string placeholder;
    int maxLength = 0;
    bool password = false;
    bool multiline = false;
    // Progress bars and sliders.
    double value = 0, min = 0, max = 100;
    // Lists: the item of each row, "column", "row" or "grid" (with `columns`), virtual or not.
    std::string defaultItem;
    std::string layout;
    int columns = 1;
    float lineGap = 0;
    bool isVirtual = false;
    // Components and lists: "vertical", "horizontal" or "both" to scroll their children.
    std::string scroll;
    // A controller of the parent item: the child shows only on `pages` of it, or (a button) is the
    // radio button of `page`.
    std::string controller;
    std::vector<std::string> pages;
    std::string page;
    // Loaders: what they show ("url": an item as for `item`, a "ui://" address or an asset path), the fill
    // ("none", "fit", "fill", "stretch", "fitWidth", "fitHeight"), "left"/"center"/"right" and
    // "top"/"middle"/"bottom", and whether they only shrink or take the content's size.
    std::string url;
    std::string fill;
    std::string align;
    std::string verticalAlign;
    bool shrinkOnly = false;
    bool autoSize = false;
    // Combo boxes: the texts of the choices, the values they stand for (the texts when none), the choice
    // selected at the start and the most rows the popup shows before it scrolls (0: the default).
    std::vector<std::string> items;
    std::vector<std::string> values;
    int selectedIndex = 0;
    int visibleItemCount = 0;
    // Any child: the player may drag it.
    bool draggable = false;
    // Ties to the parent ("" target) or a sibling (its name), of relation types ("right-right,top-top").
    struct Relation {
      std::string target;
      std::string type;
    };
    std::vector<Relation> relations;
  };
  struct Controller {
    std::string name;
    std::vector<std::string> pages;
  };
  // A transition: timed steps on the item's children ("" for the item itself).
  struct TransitionStep {
    std::string target;
    std::string property;  // "move", "scale", "alpha", "color" or "visible"
    float time = 0, duration = 0;
    std::vector<float> from, to;
    std::string ease;  // "linear", "outQuad", ... ("" for outQuad)
  };
  struct Transition {
    std::string name;
    std::vector<TransitionStep> steps;
  };
  struct Item {
    std::string id;
    std::string name;
    std::string kind;  // "component", "button", "image" or "sound"
    float width = 0, height = 0;
    std::string file;  // image and sound items: the file, relative to the package folder
    std::string scroll;  // components: as for children
    std::vector<Controller> controllers;
    std::vector<Transition> transitions;
    std::vector<Child> children;
  };

  std::string id;
  std::string packageName;
  // Each record's key-value pairs; the value under "name" names a package this one needs.
  std::vector<std::map<std::string, std::string>> dependencies;
  std::vector<Item> items;

  // Indexes the items by name and by id (the decoder does once they are read). Lookups on a package
  // whose item count changed since scan the items instead, so a description built by hand still works.
  void IndexItems();
  // The first item of that name or id; null when there is none.
  const Item* FindItem(std::string_view name) const;
  const Item* FindItemById(std::string_view id) const;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using ItemIndex = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;
  const Item* Lookup(const ItemIndex& index, std::string_view key, std::string Item::*field) const;

  ItemIndex byName_;
  ItemIndex byId_;
  std::size_t indexedCount_ = 0;
};

}  // namespace scenix
