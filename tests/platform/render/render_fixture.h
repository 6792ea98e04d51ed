#pragma once
// A fresh engine on a manual clock, a 160 x 120 screen, an orthographic main camera five world units high
// (24 pixels per unit, the origin at the centre) and a drawer writing every frame to a scratch folder.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "common/scratch_dir.h"
#include "image_check.h"
#include "paneui/fonts.h"
#include "paneui/root.h"
#include "render/render_service.h"
#include "render/texture_cache.h"
#include "scenix/asset_types_decode.h"
#include "scenix/camera.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/overlay.h"
#include "scenix/screen.h"
#include "scenix/time.h"
#include "scenix/transform.h"

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;
  static constexpr int kPixelsPerUnit = 24;

  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    scenix::Screen::SetResolution(kWidth, kHeight);
    paneui::UIRoot::Reset();
    paneui::UIRoot::inst()->SetSize(kWidth, kHeight);
    auto rig = scenix::GameObject::Create("Camera");
    rig->set_tag("MainCamera");
    rig->transform().set_position({0, 0, -10});
    camera = rig->AddComponent<scenix::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2.5f;
    render::SetTextureLookup([this](const std::string& name) {
      auto it = textures.find(name);
      return it == textures.end() ? nullptr : it->second;
    });
  }
  void TearDown() override {
    service.reset();
    render::SetTextureLookup(nullptr);
    paneui::UIRoot::Reset();
    paneui::FontManager::Clear();
    scenix::Engine::ResetForTests();
    scenix::Screen::ResetForTests();
  }

  // One frame through the engine, the drawer's stage included; the picture it wrote.
  std::filesystem::path Frame() {
    if (!service) {
      render::DrawerSettings settings;
      settings.snapshots = {scratch.path().string(), 1, {}};
      service = std::make_unique<render::RenderService>(settings);
    }
    clock->Advance(0.125);
    scenix::Engine::Get().Step();
    return scratch.path() / render::SnapshotFileName(scenix::Time::frameCount());
  }
  gftest::Picture FramePicture() { return gftest::LoadPicture(Frame()); }

  // A texture named `name` of w x h pixels, each from `colour(x, y)` (y from the top), as a PNG texture object.
  template <class ColourAt>
  std::shared_ptr<scenix::Texture> MakeTexture(const std::string& name, int w, int h, ColourAt colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const gftest::Pixel p = colour(x, y);
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, &p, 4);
      }
    }
    const auto file = scratch.path() / (name + ".png");
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    auto texture = std::dynamic_pointer_cast<scenix::Texture>(scenix::DecodeAsset(scenix::AssetType::Texture, bytes, name));
    textures[name] = texture;
    return texture;
  }

  // The pixel of a world point (x, y) on the camera's plane.
  static int ScreenX(float worldX) { return kWidth / 2 + static_cast<int>(worldX * kPixelsPerUnit); }
  static int ScreenY(float worldY) { return kHeight / 2 - static_cast<int>(worldY * kPixelsPerUnit); }

  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<scenix::Camera> camera;
  gftest::ScratchDir scratch;
  std::map<std::string, std::shared_ptr<scenix::Texture>> textures;
  std::unique_ptr<render::RenderService> service;
};

// The background the drawer clears to.
inline constexpr gftest::Pixel kBackground{49, 77, 121, 255};
inline constexpr gftest::Pixel kRed{255, 0, 0, 255};
inline constexpr gftest::Pixel kGreen{0, 255, 0, 255};
inline constexpr gftest::Pixel kBlue{0, 0, 255, 255};
inline constexpr gftest::Pixel kWhite{255, 255, 255, 255};
