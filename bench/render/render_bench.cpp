// 1,000 sprites of the sample game (knights and towers from its sprite page) drawn offscreen by the
// drawer each frame (gathering through the main camera, sorting, drawing, presenting), against a plain
// loop of SDL_RenderCopy over the same texture and rectangles into the same kind of surface. Prints the
// ratio (goal: within 1.3x).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/ratio_reporter.h"
#include "render/drawer.h"
#include "scenix/asset_types_decode.h"
#include "scenix/camera.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/renderer.h"
#include "scenix/screen.h"
#include "scenix/transform.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kWidth = 1280, kHeight = 720;

// A file that cannot be opened gives an empty string, not an error.
std::string PageBytes() {
  std::ifstream in(std::string(GF_SOURCE_DIR) + "/game/Assets/BundleResources/Atlas/CommonPage.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample's two sprites, as its atlas cuts them (bottom-left rectangles).
std::vector<std::shared_ptr<scenix::Sprite>> SampleSprites() {
  auto hero = std::make_shared<scenix::Sprite>();
  hero->rect = {0, 0, 64, 64};
  hero->pivot = {0.5f, 0};
  hero->texture = "CommonPage";
  auto tower = std::make_shared<scenix::Sprite>();
  // The tower sits directly above the hero on the page and reaches up to 64 + 128 = 192. At 64
  // pixels per unit it is 1 unit wide and 2 high.
  tower->rect = {0, 64, 64, 128};
  tower->pivot = {0.5f, 0};
  tower->pixelsPerUnit = 64;
  tower->texture = "CommonPage";
  return {hero, tower};
}

// Both benchmarks build this same scene: the drawer reaches the page through the texture lookup,
// the plain loop reads page and sprites directly.
struct SpriteScene {
  std::shared_ptr<scenix::Texture> page;
  std::vector<std::shared_ptr<scenix::SpriteRenderer>> sprites;

  SpriteScene() {
    scenix::Log::SetConsoleOutput(false);
    scenix::Engine::ResetForTests();
    scenix::Screen::SetResolution(kWidth, kHeight);
    page = std::dynamic_pointer_cast<scenix::Texture>(
        scenix::DecodeAsset(scenix::AssetType::Texture, PageBytes(), "CommonPage"));
    // The lookup ignores the name, as both sprites use one page. It captures this, so the scene
    // must stay in place while the lookup is set; the destructor clears it.
    render::SetTextureLookup([this](const std::string&) { return page; });
    auto rig = scenix::GameObject::Create("Camera");
    rig->set_tag("MainCamera");
    rig->transform().set_position({0, 0, -10});
    auto camera = rig->AddComponent<scenix::Camera>();
    camera->orthographic = true;
    // Half the height of the view in units: 12 units over 720 pixels make 60 pixels per unit, the
    // scale PlainRenderCopy works out for itself.
    camera->orthographicSize = 6;
    const auto kinds = SampleSprites();
    for (int i = 0; i < kSprites; ++i) {
      auto object = scenix::GameObject::Create("Unit");
      // A grid of 40 columns and 25 rows, from (-10, -5) to (9.5, 4.6), which keeps every pivot
      // inside the view of about 21.3 by 12 units.
      object->transform().set_position({-10.0f + static_cast<float>(i % 40) * 0.5f, -5.0f + static_cast<float>(i / 40) * 0.4f, 0});
      auto renderer = object->AddComponent<scenix::SpriteRenderer>();
      renderer->sprite = kinds[static_cast<std::size_t>(i % 2)];
      // Neighbours differ in order, so creation order is not drawing order and the sort has work
      // to do.
      renderer->sortingOrder = i % 3;
      renderer->flipX = i % 5 == 0;
      sprites.push_back(renderer);
    }
    scenix::Engine::Get().Step();  // every renderer enabled and started
  }
  ~SpriteScene() {
    render::SetTextureLookup(nullptr);
    scenix::Engine::ResetForTests();
  }
};

void Drawer(benchmark::State& state) {
  // Declared before the drawer so that it is destroyed after it, with the page and lookup
  // available throughout the drawer's life.
  SpriteScene scene;
  render::DrawerSettings settings;  // offscreen, every frame drawn, nothing written
  render::Drawer drawer(settings);
  long frame = 0;
  for (auto _ : state) drawer.DrawFrame(++frame);
  state.counters["presented"] = static_cast<double>(drawer.presented());
}
BENCHMARK(Drawer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same pictures drawn by hand: one texture, the rectangles and flips the drawer computed.
void PlainRenderCopy(benchmark::State& state) {
  SpriteScene scene;
  // No subsystem is needed: the software renderer draws into a surface in memory, without a
  // window.
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  // The stream reads the PNG bytes in place, so the scene must keep them during the load; the
  // final 1 lets SDL_image close the stream.
  SDL_Texture* texture = IMG_LoadTexture_RW(renderer, SDL_RWFromConstMem(scene.page->png.data(),
                                                                         static_cast<int>(scene.page->png.size())), 1);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  struct Copy {
    SDL_Rect source;
    SDL_FRect target;
    SDL_RendererFlip flip;
  };
  // Worked out before the timed loop, which therefore pays for neither camera nor layout.
  std::vector<Copy> copies;
  const float unit = static_cast<float>(kHeight) / 12.0f;
  for (const auto& sprite : scene.sprites) {
    const auto& s = *sprite->sprite;
    const scenix::Vector3 p = sprite->transform().position();
    const float w = s.rect.width / s.pixelsPerUnit * unit, h = s.rect.height / s.pixelsPerUnit * unit;
    // World y points up and SDL's y down, hence the minus. Sprite 1, a tower at (-9.5, -5), has
    // its pivot at x = 640 - 570 = 70, y = 360 + 300 = 660.
    const float x = static_cast<float>(kWidth) / 2 + p.x * unit, y = static_cast<float>(kHeight) / 2 - p.y * unit;
    // Sprite rectangles count from the bottom of the page and SDL's from the top, so 192 must
    // equal the page height: the tower starts at 192 - 64 - 128 = 0, the hero at 128. The target
    // goes from bottom-centre pivot to top-left corner; for sprite 1 that is (40, 540), sized 60
    // by 120.
    copies.push_back({{static_cast<int>(s.rect.x), static_cast<int>(192 - s.rect.y - s.rect.height),
                       static_cast<int>(s.rect.width), static_cast<int>(s.rect.height)},
                      {x - w * 0.5f, y - h, w, h},
                      sprite->flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
    SDL_RenderClear(renderer);
    for (const Copy& c : copies) {
      // Modulation by 255 leaves the pixels unchanged, but its calls are part of the measured cost
      // of each copy.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_RenderCopyExF(renderer, texture, &c.source, &c.target, 0.0, nullptr, c.flip);
    }
    // SDL may queue draw commands; presenting flushes them, so the drawing happens inside the
    // timed iteration.
    SDL_RenderPresent(renderer);
    benchmark::ClobberMemory();
  }
  // The texture goes first because destroying the renderer frees its textures too; the surface
  // must outlast the renderer that draws into it.
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  IMG_Quit();
  SDL_Quit();
}
BENCHMARK(PlainRenderCopy)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  gfbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The reporter still holds the results after Shutdown. The names must match the registered
  // functions, and a negative ratio is treated as no result.
  const double ratio = reporter.Ratio("Drawer", "PlainRenderCopy");
  if (ratio < 0) return 1;
  std::printf("drawer with %d sprites / plain SDL_RenderCopy loop: %.2fx (goal: 1.30x or less)\n", kSprites, ratio);
  return 0;
}
