/*
 * Turns engine textures into SDL textures and keeps them in one map keyed by object address. Both
 * Get overloads look for a live entry first, destroy a stale one and then build a replacement: PNG
 * bytes go through SDL_image, applied pixels through a surface that Upload fills. Prune and Clear
 * destroy SDL textures, so the renderer must still exist when they run. FindTexture stands apart
 * from the cache and resolves a name to a texture object.
 */
#include "render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "scenix/bundle.h"
#include "scenix/log.h"

namespace render {
namespace {

TextureLookup& InstalledLookup() {
  static TextureLookup lookup;
  return lookup;
}

std::size_t Digest(const std::vector<scenix::Color>& pixels) {
  std::size_t hash = 1469598103934665603ull;
  for (const scenix::Color& c : pixels) {
    for (float channel : {c.r, c.g, c.b, c.a}) {
      std::uint32_t bits;
      // Hashes the float's exact bits, so even a change too small to alter the uploaded byte gives
      // different input.
      std::memcpy(&bits, &channel, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
  }
  return hash;
}

std::uint8_t Byte(float channel) {
  const float c = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
  return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

SDL_Texture* Upload(SDL_Renderer* renderer, const scenix::Texture2D& texture) {
  const int w = texture.width(), h = texture.height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const auto& pixels = texture.appliedPixels();
  for (int y = 0; y < h; ++y) {
    // Texture2D rows run from the bottom; surfaces from the top.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + (h - 1 - y) * surface->pitch;
    for (int x = 0; x < w; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      // Positions past the end of the pixel list become transparent instead of being read out of
      // bounds.
      const scenix::Color c = index < pixels.size() ? pixels[index] : scenix::Color::clear;
      // RGBA32 means the bytes lie in memory as R, G, B, A whatever the machine's byte order, so
      // they can be written one by one.
      row[x * 4 + 0] = Byte(c.r);
      row[x * 4 + 1] = Byte(c.g);
      row[x * 4 + 2] = Byte(c.b);
      row[x * 4 + 3] = Byte(c.a);
    }
  }
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (made) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return made;
}

}  // namespace

SDL_Texture* TextureCache::Get(const std::shared_ptr<scenix::Texture>& texture) {
  if (!texture || texture->IsDestroyed()) return nullptr;
  auto it = entries_.find(texture.get());
  // The address alone is not enough: a new object may be allocated where a dead one was. The
  // expired owner exposes that, and the old entry is replaced below.
  if (it != entries_.end() && !it->second.owner.expired()) return it->second.texture;
  if (it != entries_.end()) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
  SDL_RWops* bytes = SDL_RWFromConstMem(texture->png.data(), static_cast<int>(texture->png.size()));
  // The 1 makes SDL_image close the RWops, on failure too. The PNG bytes are not copied, so they
  // must stay put until this returns.
  SDL_Texture* made = bytes ? IMG_LoadTexture_RW(renderer_, bytes, 1) : nullptr;
  if (!made) {
    scenix::Log::Error("render: texture {0} does not decode: {1}", texture->name(), SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  }
  // A texture that does not decode is remembered as such, so the error is logged once.
  entries_[texture.get()] = Entry{texture, made, 0};
  return made;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<scenix::Texture2D>& texture) {
  if (!texture || texture->IsDestroyed()) return nullptr;
  // Computed on every call, cached or not, so the cost grows with the number of pixels.
  const std::size_t digest = Digest(texture->appliedPixels());
  auto it = entries_.find(texture.get());
  if (it != entries_.end() && !it->second.owner.expired() && it->second.pixels == digest) return it->second.texture;
  if (it != entries_.end()) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
  SDL_Texture* made = Upload(renderer_, *texture);
  entries_[texture.get()] = Entry{texture, made, digest};
  return made;
}

void TextureCache::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      // erase returns the next entry, which keeps the loop valid after a removal.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}

void SetTextureLookup(TextureLookup lookup) { InstalledLookup() = std::move(lookup); }

std::shared_ptr<scenix::Texture> FindTexture(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto found = std::dynamic_pointer_cast<scenix::Texture>(scenix::AssetBundle::LoadFromOpenBundles(name))) {
    return found;
  }
  // Packed asset names are lower-case paths without the extension: match the last part.
  const std::string wanted = scenix::ToLowerAscii(name);
  for (const auto& bundle : scenix::AssetBundle::GetAllLoadedAssetBundles()) {
    for (const std::string& asset : bundle->GetAllAssetNames()) {
      if (scenix::ToLowerAscii(std::filesystem::path(asset).stem().string()) != wanted) continue;
      // An asset with the right name that does not load as a texture is passed over and the search
      // goes on.
      if (auto found = bundle->LoadAsset<scenix::Texture>(asset)) return found;
    }
  }
  // The lookup receives the name in its original case. Testing it first matters because calling an
  // empty std::function throws.
  return InstalledLookup() ? InstalledLookup()(name) : nullptr;
}

}  // namespace render
