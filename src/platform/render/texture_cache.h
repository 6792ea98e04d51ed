#pragma once
// SDL textures made from the host's texture objects (PNG bytes) and the overlay's pixel textures, decoded
// once and kept while the object lives. Empty it before its renderer goes: destroying a renderer frees
// its textures, and freeing them again afterwards would free them twice.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/texture2d.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null (and one logged line per texture) for bytes that do not decode.
  SDL_Texture* Get(const std::shared_ptr<scenix::Texture>& texture);
  // Made again when the applied pixels change.
  SDL_Texture* Get(const std::shared_ptr<scenix::Texture2D>& texture);
  // Drops the textures of objects that are gone; called once per frame.
  void Prune();
  void Clear();

 private:
  struct Entry {
    std::weak_ptr<const void> owner;
    SDL_Texture* texture = nullptr;
    std::size_t pixels = 0;  // Texture2D: a digest of the applied pixels it was made from
  };

  SDL_Renderer* renderer_;
  std::map<const void*, Entry> entries_;
};

// The texture object a sprite or material names: an object of that name in the open bundles, or one whose
// asset path ends in that name (any folder); then the lookup a run installs for development files. Null
// when nothing has that name.
using TextureLookup = std::function<std::shared_ptr<scenix::Texture>(const std::string& name)>;
void SetTextureLookup(TextureLookup lookup);
std::shared_ptr<scenix::Texture> FindTexture(const std::string& name);

}  // namespace render
