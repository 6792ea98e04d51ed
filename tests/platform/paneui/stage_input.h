#pragma once
// Feeds the stage one frame of pointers at a time, as the engine's input snapshot would, on a stepped
// clock of 1/60 s per frame.

#include <optional>
#include <vector>

#include "paneui/stage.h"

namespace paneui_test {

class StageDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  using Phase = paneui::PointerSample::Phase;

  void Frame(std::vector<paneui::PointerSample> pointers = {}, std::optional<scenix::Vector2> hover = {},
             float wheel = 0) {
    paneui::StageInput input;
    input.pointers = std::move(pointers);
    input.hover = hover;
    input.mouse = hover ? hover : mouse;
    input.wheel = wheel;
    input.deltaTime = kFrame;
    paneui::Stage::inst().Update(input);
  }
  void Down(float x, float y, int id = 0) { Frame({{id, Phase::Began, {x, y}}}); }
  void Hold(float x, float y, int id = 0) { Frame({{id, Phase::Held, {x, y}}}); }
  void Up(float x, float y, int id = 0) { Frame({{id, Phase::Ended, {x, y}}}); }
  void Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
  }
  // Down at `from`, `steps` frames of moves to `to`, up there.
  void Drag(scenix::Vector2 from, scenix::Vector2 to, int steps) {
    Down(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Hold(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    Up(to.x, to.y);
  }
  void Idle(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }

  std::optional<scenix::Vector2> mouse;
};

}  // namespace paneui_test
