// Renderers and materials for the scripts (the state the drawer shows).
//
// Shader.PropertyToID(name) -> int
// Material: m.shader, m.color (Color), m.mainTextureOffset, m.mainTextureScale (Vector2),
//           m:SetTextureOffset(nameOrId, Vector2), m:GetTextureOffset(nameOrId) -> Vector2,
//           m:SetTextureScale(nameOrId, Vector2), m:GetTextureScale(nameOrId) -> Vector2,
//           m:SetColor(name, Color), m:GetColor(name) -> Color, m:SetFloat(name, n), m:GetFloat(name) -> number
// Sprite: s.rect fields as s.pixelsPerUnit, s.texture (read)
// Renderer (a Behaviour): r.material (its own instance), r.sharedMaterial, r.sortingOrder,
//           r.sortingLayerName, r.isVisible
// SpriteRenderer: sr.sprite, sr.color, sr.flipX, sr.flipY
// MeshRenderer: mr.mesh; SkinnedMeshRenderer: smr.mesh, smr.rootBone, smr.updateWhenOffscreen
// LineRenderer: lr.positionCount (read/write), lr:SetPosition(i, v), lr:GetPosition(i) (from 0),
//           lr:SetPositions(points), lr:GetPositions() -> Vector3[], startWidth, endWidth, startColor,
//           endColor, useWorldSpace, loop
// TrailRenderer: time, startWidth, endWidth, startColor, endColor, minVertexDistance, emitting,
//           autodestruct, positionCount (read), tr:GetPosition(i), tr:Clear()
//
//   local lr = go:AddComponent(LineRenderer)
//   lr.positionCount = 2
//   lr:SetPosition(1, Vector3(0, 0, 5))
//   lr.material:SetTextureOffset(Shader.PropertyToID("_MainTex"), Vector2(0.5, 0))

#include <memory>
#include <string>
#include <variant>

#include "scenix/line_renderer.h"
#include "scenix/renderer.h"
#include "scenix/transform.h"
#include "scenix/shader_property.h"
#include "scenix/trail_renderer.h"
#include "script_host/engine_lua.h"
#include "script_host/vector_convert.h"

namespace GF {
namespace {

using scenix::Material;
using scenix::Renderer;
using scenix::Vector2;

// A texture property named by its shader property id or by its name.
std::string PropertyName(const gflua::StackValue& property) {
  if (property.Type() == LUA_TNUMBER) return scenix::Shader::PropertyName(property.As<int>());
  return property.As<std::string>();
}

void BindMaterial(gflua::Env& env) {
  env.Class<scenix::Shader>("Shader").Static("PropertyToID",
                                             [](const std::string& name) { return scenix::Shader::PropertyToID(name); });
  env.Class<Material>("Material")
      .Base<scenix::Object>()
      .Field("shader", &Material::shader)
      .Property("color", &Material::color, &Material::set_color)
      .Property("mainTextureOffset", &Material::mainTextureOffset, &Material::set_mainTextureOffset)
      .Property("mainTextureScale", &Material::mainTextureScale, &Material::set_mainTextureScale)
      .Method("SetTextureOffset", [](Material& m, gflua::StackValue property,
                                     Vector2 offset) { m.SetTextureOffset(PropertyName(property), offset); })
      .Method("GetTextureOffset",
              [](const Material& m, gflua::StackValue property) { return m.GetTextureOffset(PropertyName(property)); })
      .Method("SetTextureScale", [](Material& m, gflua::StackValue property,
                                    Vector2 scale) { m.SetTextureScale(PropertyName(property), scale); })
      .Method("GetTextureScale",
              [](const Material& m, gflua::StackValue property) { return m.GetTextureScale(PropertyName(property)); })
      .Method("SetColor", [](Material& m, const std::string& name, scenix::Color c) { m.colors[name] = c; })
      .Method("GetColor",
              [](const Material& m, const std::string& name) {
                auto it = m.colors.find(name);
                return it == m.colors.end() ? scenix::Color::clear : it->second;
              })
      .Method("SetFloat", [](Material& m, const std::string& name, float value) { m.floats[name] = value; })
      .Method("GetFloat", [](const Material& m, const std::string& name) {
        auto it = m.floats.find(name);
        return it == m.floats.end() ? 0.0f : it->second;
      });
  env.Class<scenix::Sprite>("Sprite")
      .Base<scenix::Object>()
      .Property("pixelsPerUnit", [](const scenix::Sprite& s) { return s.pixelsPerUnit; })
      .Property("texture", [](const scenix::Sprite& s) { return s.texture; })
      .Property("pivot", [](const scenix::Sprite& s) { return s.pivot; });
}

void BindRendererKinds(gflua::Env& env) {
  env.Class<Renderer>("Renderer")
      .Base<scenix::Behaviour>()
      .Property("material", &Renderer::material, &Renderer::set_material)
      .Field("sharedMaterial", &Renderer::sharedMaterial)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingLayerName", &Renderer::sortingLayerName)
      .Property("isVisible", &Renderer::isVisible);
  using scenix::SpriteRenderer;
  env.Class<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  env.Class<scenix::MeshRenderer>("MeshRenderer").Base<Renderer>().Field("mesh", &scenix::MeshRenderer::mesh);
  using scenix::SkinnedMeshRenderer;
  env.Class<SkinnedMeshRenderer>("SkinnedMeshRenderer")
      .Base<Renderer>()
      .Field("mesh", &SkinnedMeshRenderer::mesh)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone)
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

void BindLines(gflua::Env& env) {
  using scenix::LineRenderer;
  env.Class<LineRenderer>("LineRenderer")
      .Base<Renderer>()
      .Property("positionCount", &LineRenderer::positionCount, &LineRenderer::set_positionCount)
      .Method("SetPosition", &LineRenderer::SetPosition)
      .Method("GetPosition", &LineRenderer::GetPosition)
      .Method("SetPositions", &LineRenderer::SetPositions)
      .Method("GetPositions", [](const LineRenderer& lr) { return lr.GetPositions(); })
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop);
  using scenix::TrailRenderer;
  env.Class<TrailRenderer>("TrailRenderer")
      .Base<Renderer>()
      .Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("autodestruct", &TrailRenderer::autodestruct)
      .Property("positionCount", &TrailRenderer::positionCount)
      .Method("GetPosition", &TrailRenderer::GetPosition)
      .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace

void BindEngineRenderers(gflua::Env& env) {
  BindMaterial(env);
  BindRendererKinds(env);
  BindLines(env);
}

}  // namespace GF
