#pragma once
// The Lua faces of the battlefield's classes; the script host registers them in every environment.

namespace gflua {
class Env;
}

namespace GF {

// Every class below, in base-first order.
void BindBattlefield(gflua::Env& env);

// MoveRoot, GF.CollisionUtils, the HangPoint records, PlaneMoveBehavior.
void BindMovement(gflua::Env& env);
// GF.LineRendererUtil, LineFenceRange, UVMove.
void BindLines(gflua::Env& env);
// HUDLifebar, HUDCombatText, MapLightControl, EditorMapControl, ParticlePlay, LookAtCamera,
// AdaptiveDirection, TowerShowData.
void BindHud(gflua::Env& env);

namespace Utils {
void BindMathUtils(gflua::Env& env);
}

}  // namespace GF
