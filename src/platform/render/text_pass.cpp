/*
 * Draws a block of text around an anchor point. DrawText splits the text into lines, measures them
 * with the font that will draw them, takes the widest as the block's width, and renders each
 * non-empty line through a texture made for that one draw. DrawTextIn picks the anchor and point
 * for a rectangle and hands over to DrawText.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "render/passes.h"
#include "scenix/text_mesh.h"

namespace render {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  // Empty text still counts as one line; a final newline adds none, so "a\n" is one line too.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// Draws one line with its top-left corner here.
void DrawLine(Painter& painter, TTF_Font* font, const std::string& line, float x, float y, const SDL_Color& color) {
  if (line.empty()) return;
  // Rendered white because the colour mod below multiplies: white times the tint is the tint.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(painter.renderer, surface);
  if (texture) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_FRect target{x, y, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_RenderCopyF(painter.renderer, texture, nullptr, &target);
    SDL_DestroyTexture(texture);
  }
  SDL_FreeSurface(surface);
}

int LineWidth(TTF_Font* font, const std::string& line) {
  int width = 0, height = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) return 0;
  return width;
}

}  // namespace

void DrawText(Painter& painter, const TextDraw& text) {
  TTF_Font* font = painter.fonts.ForText(text.font, text.pixelSize, text.text);
  if (!font) return;
  const std::vector<std::string> lines = Lines(text.text);
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  std::vector<int> widths;
  int block = 0;
  for (const auto& line : lines) {
    widths.push_back(LineWidth(font, line));
    block = std::max(block, widths.back());
  }
  const float height = lineHeight * static_cast<float>(lines.size());
  // Anchors run upper, middle, lower by rows and left, centre, right by columns.
  const int column = text.anchor % 3, row = text.anchor / 3;
  // Column 0, 1 or 2 shifts the block left by none, half or all of its width. Anchor 5 is column
  // 2, row 1: a block 100 wide ends at text.at.x, centred vertically.
  const float left = text.at.x - static_cast<float>(block) * 0.5f * static_cast<float>(column);
  const float top = text.at.y - height * 0.5f * static_cast<float>(row);
  const SDL_Color color = ToSdl(text.color);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float spare = static_cast<float>(block - widths[i]);
    // With a block of 100 and a line of 60, alignments 0, 1 and 2 indent the line by 0, 20 and 40.
    const float x = left + spare * 0.5f * static_cast<float>(std::clamp(text.alignment, 0, 2));
    DrawLine(painter, font, lines[i], x, top + lineHeight * static_cast<float>(i), color);
  }
}

void DrawTextIn(Painter& painter, const std::string& text, const std::shared_ptr<scenix::Font>& font, int pixelSize,
                const SDL_FRect& rect, bool centred, const scenix::Color& color) {
  TextDraw draw;
  draw.text = text;
  draw.font = font;
  draw.pixelSize = pixelSize;
  const auto anchor = centred ? scenix::TextAnchor::MiddleCenter : scenix::TextAnchor::MiddleLeft;
  draw.anchor = static_cast<int>(anchor);
  draw.alignment = static_cast<int>(centred ? scenix::TextAlignment::Center : scenix::TextAlignment::Left);
  // The point must match the anchor chosen above. The rectangle only places the text; longer text
  // runs past it.
  draw.at = {centred ? rect.x + rect.w * 0.5f : rect.x, rect.y + rect.h * 0.5f};
  draw.color = color;
  DrawText(painter, draw);
}

}  // namespace render
