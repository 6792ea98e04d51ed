/*
 * Scrolls a texture by adding speed times frame time to the material's offset on each update,
 * using the material that Awake fetched.
 */
#include "battlefield/uv_move.h"

#include "scenix/log.h"
#include "scenix/renderer.h"
#include "scenix/time.h"

namespace GF {
namespace {

constexpr float kWrap = 100000;

// With 99999.5 and a delta of 1 the sum 100000.5 comes back as 0.5; dropping whole tiles leaves a
// repeating texture looking the same.
float Advance(float value, float delta) {
  value += delta;
  if (value > kWrap) value -= kWrap;
  return value;
}

}  // namespace

void UVMove::Awake() {
  if (auto renderer = GetComponent<scenix::Renderer>()) mat = renderer->material();
}

void UVMove::Update() {
  if (!scenix::IsAlive(mat)) {
    scenix::Log::Warning("----没有mat");
    return;
  }
  const float dt = scenix::Time::deltaTime();
  const scenix::Vector2 offset = mat->GetTextureOffset("_MainTex");
  mat->SetTextureOffset("_MainTex", {Advance(offset.x, dt * USpeed), Advance(offset.y, dt * VSpeed)});
  mat->SetTextureScale("_MainTex", {static_cast<float>(UCount), static_cast<float>(VCount)});
}

}  // namespace GF
