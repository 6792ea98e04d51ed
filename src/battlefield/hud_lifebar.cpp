/*
 * Turns health and shield fractions into bar widths and a health bar colour. Both change handlers
 * clamp their input, scale their own sprite along x and then run through colorValue. They share
 * the health bar's colour, so the handler that last found a matching step decides it.
 */
#include "battlefield/hud_lifebar.h"

#include <algorithm>

#include "scenix/game_object.h"
#include "scenix/renderer.h"

namespace GF {
namespace {

// Reads the whole scale and writes it back with a new x, so the bar keeps its height and depth.
void ScaleX(scenix::SpriteRenderer& bar, float x) {
  scenix::Transform& t = bar.transform();
  scenix::Vector3 scale = t.localScale();
  scale.x = x;
  t.set_localScale(scale);
}

}  // namespace

// The position is set after the re-parenting, so posOffset replaces whatever world position the
// flag preserved.
void HUDLifebar::SetParent(const std::shared_ptr<scenix::Transform>& parent, bool worldPositionStays) {
  transform().SetParent(parent, worldPositionStays);
  transform().set_position(posOffset);
}

// Inputs outside the range act as its ends: 1.3 fills the bar and -0.2 empties it. Without a live
// health bar nothing happens.
void HUDLifebar::OnHealthChanged(float healthPercent) {
  const float p = std::clamp(healthPercent, 0.0f, 1.0f);
  if (!scenix::IsAlive(hp)) return;
  ScaleX(*hp, p * scaleDef.x);
  // There is no break, so the last matching step wins and thresholds belong in ascending order.
  // With steps at 0, 0.3 and 0.6, a health of 0.45 passes the first two and takes the colour of
  // 0.3. If no step matches, the old colour stays.
  for (const StructData& step : colorValue) {
    if (p >= step.Value) hp->color = step.Color;
  }
}

// The two bars are checked separately: a missing shield bar does not stop the colour pass, and a
// missing health bar ends the call only after the shield is scaled.
void HUDLifebar::OnShieldChanged(float percent) {
  const float p = std::clamp(percent, 0.0f, 1.0f);
  if (scenix::IsAlive(shield)) ScaleX(*shield, p * scaleDef.x);
  if (!scenix::IsAlive(hp)) return;
  for (const StructData& step : colorValue) {
    if (step.Value >= p) hp->color = step.Color;
  }
}

}  // namespace GF
