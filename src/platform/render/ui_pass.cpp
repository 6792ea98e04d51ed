// The UI over the scene: the root's objects in draw order, scaled from root coordinates to the target.
// Images show their texture stretched over their rectangle, buttons a panel under their title, text
// fields their text in the registered default font (DejaVu Sans when none is registered).

#include <SDL.h>

#include <algorithm>

#include "paneui/fonts.h"
#include "paneui/root.h"
#include "paneui/visit.h"
#include "render/overlay_passes.h"

namespace render {
namespace {

constexpr int kUiTextSize = 20;
const scenix::Color kButtonFill{0.22f, 0.36f, 0.62f, 0.9f};
const scenix::Color kUiText{1, 1, 1, 1};

std::shared_ptr<scenix::Font> UiFont() {
  auto registered = paneui::FontManager::GetFont(paneui::kDefaultFontName);
  return registered && registered->HasFont() ? registered->nativeFont : nullptr;
}

// A button shows its title in its "title" child, as the toolkit's buttons do; a button without children
// is drawn as a plain panel with its title.
const std::string* ButtonTitle(const paneui::UIObject& text) {
  if (text.name != "title" || !text.text.empty()) return nullptr;
  auto owner = text.parent();
  return dynamic_cast<const paneui::UIButton*>(owner.get()) ? &owner->text : nullptr;
}

void DrawImage(Painter& painter, const paneui::UIImage& image, SDL_FRect rect, float sx, float sy) {
  SDL_Texture* texture = painter.textures.Get(image.texture);
  if (!texture) return;
  // An image given no size shows at its texture's.
  if (image.width() <= 0 && image.height() <= 0) {
    rect.w = static_cast<float>(image.texture->width) * sx;
    rect.h = static_cast<float>(image.texture->height) * sy;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopyF(painter.renderer, texture, nullptr, &rect);
}

}  // namespace

void DrawUI(Painter& painter, int targetWidth, int targetHeight) {
  const auto& root = paneui::UIRoot::inst();
  if (!root || root->width() <= 0 || root->height() <= 0) return;
  const float sx = static_cast<float>(targetWidth) / root->width();
  const float sy = static_cast<float>(targetHeight) / root->height();
  const auto font = UiFont();
  const int textSize = std::max(1, static_cast<int>(static_cast<float>(kUiTextSize) * sy + 0.5f));
  paneui::VisitInDrawOrder(*root, [&](const paneui::UIObject& object, scenix::Vector2 at) {
    const SDL_FRect rect{at.x * sx, at.y * sy, object.width() * sx, object.height() * sy};
    if (auto* image = dynamic_cast<const paneui::UIImage*>(&object)) {
      DrawImage(painter, *image, rect, sx, sy);
    } else if (auto* button = dynamic_cast<const paneui::UIButton*>(&object); button && button->numChildren() == 0) {
      FillRect(painter, rect, kButtonFill);
      DrawTextIn(painter, object.text, font, textSize, rect, true, kUiText);
    } else if (dynamic_cast<const paneui::UITextField*>(&object)) {
      const std::string* title = ButtonTitle(object);
      DrawTextIn(painter, title ? *title : object.text, font, textSize, rect, title != nullptr, kUiText);
    }
  });
}

}  // namespace render
