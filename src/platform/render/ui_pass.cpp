// The UI over the scene: the root's objects in draw order, mapped from root units onto the target by
// the root's scale mode, each clipped to its clipping parents. Images show their texture stretched over
// their rectangle, loaders the part of theirs that their fill mode places inside their box, buttons a
// panel under their title coloured by their state, text fields their text in the registered default
// font (DejaVu Sans when none is registered), inputs a field with their text or placeholder, combo boxes
// a field with their choice and an arrow, popup lists a panel under their rows, bars their filled share,
// rich text its styled pieces. Tints and opacity multiply; scales too.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "paneui/button.h"
#include "paneui/combo_box.h"
#include "paneui/fonts.h"
#include "paneui/loader.h"
#include "paneui/popup_list.h"
#include "paneui/progress.h"
#include "paneui/rich_text.h"
#include "paneui/root.h"
#include "paneui/text_input.h"
#include "paneui/visit.h"
#include "render/overlay_passes.h"

namespace render {
namespace {

constexpr int kUiTextSize = 20;
const scenix::Color kUiText{1, 1, 1, 1};
const scenix::Color kPlaceholderText{0.65f, 0.65f, 0.7f, 1};
const scenix::Color kInputFill{0.08f, 0.09f, 0.12f, 0.9f};
const scenix::Color kInputFocused{0.12f, 0.15f, 0.22f, 0.95f};
const scenix::Color kTrackFill{0.12f, 0.12f, 0.16f, 0.9f};
const scenix::Color kBarFill{0.30f, 0.72f, 0.38f, 0.95f};
const scenix::Color kLinkText{0.45f, 0.72f, 1, 1};

struct UiFrame {
  Painter& painter;
  paneui::ScreenMapping mapping;
  std::shared_ptr<scenix::Font> font;
  int textSize;
  SDL_Rect clipSet{};
  bool clipping = false;
};

std::shared_ptr<scenix::Font> UiFont() {
  auto registered = paneui::FontManager::GetFont(paneui::kDefaultFontName);
  return registered && registered->HasFont() ? registered->nativeFont : nullptr;
}

// A button's panel by its state; a button with children shows them, shaded by the same state.
scenix::Color ButtonFill(paneui::UIButton::State state) {
  switch (state) {
    case paneui::UIButton::State::Over:
      return {0.30f, 0.46f, 0.76f, 0.9f};
    case paneui::UIButton::State::Down:
      return {0.14f, 0.24f, 0.44f, 0.95f};
    case paneui::UIButton::State::Disabled:
      return {0.40f, 0.40f, 0.40f, 0.7f};
    case paneui::UIButton::State::Selected:
      return {0.86f, 0.60f, 0.16f, 0.95f};
    case paneui::UIButton::State::Up:
      break;
  }
  return {0.22f, 0.36f, 0.62f, 0.9f};
}

// The tint an object is drawn with: its own colour and opacity times those of its parents, darker
// inside a pressed button and grey inside a disabled one.
scenix::Color Tint(const paneui::UIObject& object) {
  scenix::Color tint{object.color.r, object.color.g, object.color.b, object.color.a * object.alpha};
  for (auto owner = object.parent(); owner; owner = owner->parent()) {
    tint = {tint.r * owner->color.r, tint.g * owner->color.g, tint.b * owner->color.b,
            tint.a * owner->color.a * owner->alpha};
    if (auto* button = dynamic_cast<const paneui::UIButton*>(owner.get())) {
      const auto state = button->state();
      if (state == paneui::UIButton::State::Down) tint = {tint.r * 0.7f, tint.g * 0.7f, tint.b * 0.7f, tint.a};
      if (state == paneui::UIButton::State::Disabled) {
        const float grey = (tint.r + tint.g + tint.b) / 3;
        tint = {grey, grey, grey, tint.a * 0.7f};
      }
    }
  }
  return tint;
}

scenix::Color Times(const scenix::Color& a, const scenix::Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A button shows its title in its "title" child, as the toolkit's buttons do; a button without children
// is drawn as a plain panel with its title.
const std::string* ButtonTitle(const paneui::UIObject& text) {
  if (text.name != "title" || !text.text.empty()) return nullptr;
  auto owner = text.parent();
  return dynamic_cast<const paneui::UIButton*>(owner.get()) ? &owner->text : nullptr;
}

// A texture, tinted as `object`, from `source` (texture pixels; null for all of it) into `rect`.
void DrawTexture(UiFrame& frame, const std::shared_ptr<scenix::Texture>& image, const paneui::UIObject& object,
                 const SDL_Rect* source, const SDL_FRect& rect) {
  SDL_Texture* texture = frame.painter.textures.Get(image);
  if (!texture) return;
  const scenix::Color tint = Tint(object);
  const auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
  SDL_SetTextureAlphaMod(texture, channel(tint.a));
  SDL_RenderCopyF(frame.painter.renderer, texture, source, &rect);
}

void DrawImage(UiFrame& frame, const paneui::UIImage& image, SDL_FRect rect) {
  if (!image.texture) return;
  // An image given no size shows at its texture's.
  if (image.width() <= 0 && image.height() <= 0) {
    rect.w = static_cast<float>(image.texture->width) * frame.mapping.scaleX;
    rect.h = static_cast<float>(image.texture->height) * frame.mapping.scaleY;
  }
  DrawTexture(frame, image.texture, image, nullptr, rect);
}

// A loader's picture: the part of its texture that falls inside its box, where its fill mode puts it.
void DrawLoader(UiFrame& frame, const paneui::UILoader& loader, const SDL_FRect& box) {
  const auto part = loader.VisibleImage();
  if (!part) return;
  const SDL_Rect source{static_cast<int>(std::floor(part->source.x)), static_cast<int>(std::floor(part->source.y)),
                        std::max(1, static_cast<int>(std::lround(part->source.width))),
                        std::max(1, static_cast<int>(std::lround(part->source.height)))};
  const SDL_FRect target{box.x + part->target.x * frame.mapping.scaleX, box.y + part->target.y * frame.mapping.scaleY,
                         part->target.width * frame.mapping.scaleX, part->target.height * frame.mapping.scaleY};
  DrawTexture(frame, loader.texture(), loader, &source, target);
}

// An input: a dark field, its text (or the placeholder, dimmed) and a caret while it has the focus.
void DrawInput(UiFrame& frame, const paneui::UITextInput& input, const SDL_FRect& rect) {
  const scenix::Color tint = Tint(input);
  FillRect(frame.painter, rect, Times(input.focused() ? kInputFocused : kInputFill, tint));
  std::string shown = input.DisplayText();
  if (input.focused()) shown += "|";
  const SDL_FRect inside{rect.x + 6 * frame.mapping.scaleX, rect.y, rect.w - 12 * frame.mapping.scaleX, rect.h};
  DrawTextIn(frame.painter, shown, frame.font, frame.textSize, inside, false,
             Times(input.showsPlaceholder() ? kPlaceholderText : kUiText, tint));
}

// A combo box: a field with the selected choice and an arrow; its open list is a panel of button rows.
void DrawComboBox(UiFrame& frame, const paneui::UIComboBox& combo, const SDL_FRect& rect) {
  const scenix::Color tint = Tint(combo);
  FillRect(frame.painter, rect, Times(combo.isOpen() ? kInputFocused : kInputFill, tint));
  const float arrow = std::min(rect.h, 28 * frame.mapping.scaleX);
  const SDL_FRect inside{rect.x + 6 * frame.mapping.scaleX, rect.y, rect.w - 12 * frame.mapping.scaleX - arrow, rect.h};
  DrawTextIn(frame.painter, combo.text, frame.font, frame.textSize, inside, false, Times(kUiText, tint));
  const SDL_FRect box{rect.x + rect.w - arrow, rect.y, arrow, rect.h};
  DrawTextIn(frame.painter, "\u25BE", frame.font, frame.textSize, box, true, Times(kUiText, tint));
}

// A bar: the track, then the share of it the value fills; a slider adds its grip.
void DrawBar(UiFrame& frame, const paneui::UIProgressBar& bar, const SDL_FRect& rect) {
  const scenix::Color tint = Tint(bar);
  FillRect(frame.painter, rect, Times(kTrackFill, tint));
  SDL_FRect filled = rect;
  filled.w = rect.w * static_cast<float>(bar.fraction());
  FillRect(frame.painter, filled, Times(kBarFill, tint));
  if (dynamic_cast<const paneui::UISlider*>(&bar)) {
    const float grip = std::max(4.0f, rect.h * 0.5f);
    const SDL_FRect knob{rect.x + filled.w - grip / 2, rect.y - rect.h * 0.15f, grip, rect.h * 1.3f};
    FillRect(frame.painter, knob, Times(kUiText, tint));
  }
}

// Rich text: each piece where the toolkit laid it out, in its span's colour and size; bold drawn twice a
// pixel apart, links underlined.
void DrawRichText(UiFrame& frame, const paneui::UIRichText& text, const SDL_FRect& rect) {
  const scenix::Color tint = Tint(text);
  const auto& spans = text.spans();
  const float pixel = std::max(1.0f, frame.mapping.scaleY);
  for (const auto& piece : text.pieces()) {
    const paneui::RichSpan& span = spans[piece.span];
    const float size = static_cast<float>(span.size > 0 ? span.size : paneui::UIRichText::kDefaultPixelSize);
    const int pixels = std::max(1, static_cast<int>(size * frame.mapping.scaleY + 0.5f));
    SDL_FRect at{rect.x + piece.x * frame.mapping.scaleX, rect.y + piece.y * frame.mapping.scaleY,
                 piece.width * frame.mapping.scaleX, piece.height * frame.mapping.scaleY};
    const scenix::Color color = Times(span.color.value_or(span.link.empty() ? kUiText : kLinkText), tint);
    DrawTextIn(frame.painter, piece.text, frame.font, pixels, at, false, color);
    if (span.bold) {
      SDL_FRect again = at;
      again.x += pixel;
      DrawTextIn(frame.painter, piece.text, frame.font, pixels, again, false, color);
    }
    if (!span.link.empty()) FillRect(frame.painter, {at.x, at.y + at.h - 2 * pixel, at.w, pixel}, color);
  }
}

void SetClip(UiFrame& frame, const paneui::ClipRect& clip) {
  if (clip.IsUnbounded()) {
    if (frame.clipping) SDL_RenderSetClipRect(frame.painter.renderer, nullptr);
    frame.clipping = false;
    return;
  }
  const auto topLeft = frame.mapping.ToScreen({clip.left, clip.top});
  const auto bottomRight = frame.mapping.ToScreen({clip.right, clip.bottom});
  const SDL_Rect rect{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                      std::max(0, static_cast<int>(std::ceil(bottomRight.x - topLeft.x))),
                      std::max(0, static_cast<int>(std::ceil(bottomRight.y - topLeft.y)))};
  if (frame.clipping && SDL_RectEquals(&rect, &frame.clipSet)) return;
  SDL_RenderSetClipRect(frame.painter.renderer, &rect);
  frame.clipSet = rect;
  frame.clipping = true;
}

void DrawObject(UiFrame& unscaled, const paneui::UIObject& object, scenix::Vector2 at, scenix::Vector2 scale) {
  const auto corner = unscaled.mapping.ToScreen(at);
  // A scaled object draws its sizes, insets and text at its scale.
  UiFrame frame = unscaled;
  frame.mapping.scaleX *= scale.x;
  frame.mapping.scaleY *= scale.y;
  frame.textSize = std::max(1, static_cast<int>(static_cast<float>(unscaled.textSize) * scale.y + 0.5f));
  const SDL_FRect rect{corner.x, corner.y, object.width() * frame.mapping.scaleX,
                       object.height() * frame.mapping.scaleY};
  if (auto* image = dynamic_cast<const paneui::UIImage*>(&object)) {
    DrawImage(frame, *image, rect);
  } else if (auto* loader = dynamic_cast<const paneui::UILoader*>(&object)) {
    DrawLoader(frame, *loader, rect);
  } else if (auto* button = dynamic_cast<const paneui::UIButton*>(&object); button && button->numChildren() == 0) {
    FillRect(frame.painter, rect, Times(ButtonFill(button->state()), Tint(object)));
    DrawTextIn(frame.painter, object.text, frame.font, frame.textSize, rect, true, Times(kUiText, Tint(object)));
  } else if (button && button->state() == paneui::UIButton::State::Selected) {
    FillRect(frame.painter, rect, Times(ButtonFill(button->state()), {1, 1, 1, 0.35f}));
  } else if (auto* input = dynamic_cast<const paneui::UITextInput*>(&object)) {
    DrawInput(frame, *input, rect);
  } else if (auto* combo = dynamic_cast<const paneui::UIComboBox*>(&object)) {
    DrawComboBox(frame, *combo, rect);
  } else if (dynamic_cast<const paneui::PopupList*>(&object)) {
    FillRect(frame.painter, rect, Times(kTrackFill, Tint(object)));
  } else if (auto* bar = dynamic_cast<const paneui::UIProgressBar*>(&object)) {
    DrawBar(frame, *bar, rect);
  } else if (auto* rich = dynamic_cast<const paneui::UIRichText*>(&object)) {
    DrawRichText(frame, *rich, rect);
  } else if (dynamic_cast<const paneui::UITextField*>(&object)) {
    const std::string* title = ButtonTitle(object);
    DrawTextIn(frame.painter, title ? *title : object.text, frame.font, frame.textSize, rect, title != nullptr,
               Times(kUiText, Tint(object)));
  }
}

}  // namespace

paneui::TextMeasure UiTextMeasure(FontCache& fonts) {
  return [&fonts](std::string_view text, int pixelSize, bool bold) {
    const std::string owned(text);
    TTF_Font* font = fonts.ForText(UiFont(), pixelSize, owned);
    int width = 0, height = 0;
    if (font == nullptr || TTF_SizeUTF8(font, owned.c_str(), &width, &height) != 0) {
      return static_cast<float>(owned.size()) * static_cast<float>(pixelSize) / 2;
    }
    return static_cast<float>(width) + (bold ? 1.0f : 0.0f);
  };
}

void DrawUI(Painter& painter, int targetWidth, int targetHeight) {
  const auto& root = paneui::UIRoot::inst();
  if (!root || root->width() <= 0 || root->height() <= 0) return;
  UiFrame frame{painter, root->MappingFor(static_cast<float>(targetWidth), static_cast<float>(targetHeight)), UiFont(),
                0};
  frame.textSize = std::max(1, static_cast<int>(static_cast<float>(kUiTextSize) * frame.mapping.scaleY + 0.5f));
  paneui::VisitInDrawOrder(*root,
                           [&](const paneui::UIObject& object, scenix::Vector2 at, const paneui::ClipRect& clip,
                               scenix::Vector2 scale) {
                             SetClip(frame, clip);
                             DrawObject(frame, object, at, scale);
                           },
                           {root->x(), root->y()});
  SetClip(frame, {});
}

}  // namespace render
