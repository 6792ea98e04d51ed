// Renderers and materials for the scripts (the state the drawer shows).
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
#include "scenix/shader_property.h"
#include "scenix/trail_renderer.h"
#include "scenix/transform.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::Material;
using scenix::Renderer;
using scenix::Vector2;

// A texture property named by its shader property id or by its name.
std::string PropertyName(const gflua::StackValue& property) {
  // The type on the Lua stack decides, not the content: the number 12 is looked up as an id, while
  // the string "12" is taken as a property name.
  if (property.Type() == LUA_TNUMBER) return scenix::Shader::PropertyName(property.As<int>());
  // Every type other than a number ends up here and is read as a string.
  return property.As<std::string>();
}

// Registers shaders, materials and sprites. Materials are addressed in two ways: the four texture
// methods go through PropertyName and accept an id or a name, while the colour and number methods
// take a name and use it directly as the key of the material's maps.
void BindMaterial(gflua::Env& env) {
  // The integer returned here can be passed to the texture offset and scale methods, where
  // PropertyName turns it back into the name.
  env.Class<scenix::Shader>("Shader").Static("PropertyToID",
                                             [](const std::string& name) { return scenix::Shader::PropertyToID(name); },
      "name -> integer  the id of a shader property");
  // SetColor and SetFloat write with the map's index operator, which adds a missing entry or
  // overwrites the old one. Colours and numbers sit in separate maps, so the same name may hold
  // one of each without a clash.
  env.Class<Material>("Material")
      .Base<scenix::Object>()
      .Field("shader", &Material::shader, "the shader")
      .Property("color", &Material::color, &Material::set_color, "the main colour")
      .Property("mainTextureOffset", &Material::mainTextureOffset, &Material::set_mainTextureOffset,
          "the main texture's offset")
      .Property("mainTextureScale", &Material::mainTextureScale, &Material::set_mainTextureScale,
          "the main texture's scale")
      .Method("SetTextureOffset", [](Material& m, gflua::StackValue property,
                                     Vector2 offset) { m.SetTextureOffset(PropertyName(property), offset); },
          "[property], offset  sets a texture's offset")
      .Method("GetTextureOffset",
              [](const Material& m, gflua::StackValue property) { return m.GetTextureOffset(PropertyName(property)); },
          "[property] -> Vector2  a texture's offset")
      .Method("SetTextureScale", [](Material& m, gflua::StackValue property,
                                    Vector2 scale) { m.SetTextureScale(PropertyName(property), scale); },
          "[property], scale  sets a texture's scale")
      .Method("GetTextureScale",
              [](const Material& m, gflua::StackValue property) { return m.GetTextureScale(PropertyName(property)); },
          "[property] -> Vector2  a texture's scale")
      .Method("SetColor", [](Material& m, const std::string& name, scenix::Color c) { m.colors[name] = c; },
          "name, color  sets a colour property")
      .Method("GetColor",
              [](const Material& m, const std::string& name) {
                // Looks up with find because the material is const here and the index operator
                // would have to insert a missing name.
                auto it = m.colors.find(name);
                // A colour that was set to clear and one that was never set look the same to the
                // script.
                return it == m.colors.end() ? scenix::Color::clear : it->second;
              }, "name -> Color  a colour property; clear (0, 0, 0, 0) when it was never set")
      .Method("SetFloat", [](Material& m, const std::string& name, float value) { m.floats[name] = value; },
          "name, value  sets a number property")
      .Method("GetFloat", [](const Material& m, const std::string& name) {
        // As with colours, reading leaves the map unchanged: GetFloat for an unset name gives 0
        // and adds no entry.
        auto it = m.floats.find(name);
        return it == m.floats.end() ? 0.0f : it->second;
      }, "name -> number  a number property; 0 when it was never set");
  // The sprite's fields are exposed through getters without setters, so scripts can read them but
  // not assign them.
  env.Class<scenix::Sprite>("Sprite")
      .Base<scenix::Object>()
      .Property("pixelsPerUnit", [](const scenix::Sprite& s) { return s.pixelsPerUnit; }, "pixels per world unit")
      .Property("texture", [](const scenix::Sprite& s) { return s.texture; }, "the texture")
      .Property("pivot", [](const scenix::Sprite& s) { return s.pivot; }, "the pivot in pixels");
}

// Binds the general renderer and its sprite, mesh and skinned kinds. Only material and rootBone
// add something a script may be able to change here; isVisible has a getter alone.
void BindRendererKinds(gflua::Env& env) {
  ComponentFace<Renderer>(env)
      .Property("material", &Renderer::material, &Renderer::set_material, "the renderer's own material")
      .Property("isVisible", &Renderer::isVisible, "whether a camera sees it");
  using scenix::SpriteRenderer;
  // Sprite and mesh renderers are bound with no members added at this point.
  ComponentFace<SpriteRenderer>(env);
  ComponentFace<scenix::MeshRenderer>(env);
  using scenix::SkinnedMeshRenderer;
  ComponentFace<SkinnedMeshRenderer>(env)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone, "the root bone");
}

// Binds the two renderers made of points. A line's points are set by the script, while a trail
// offers its points for reading and can only be emptied.
void BindLines(gflua::Env& env) {
  using scenix::LineRenderer;
  // Set positionCount before placing points, since SetPosition accepts only indices below it: with
  // a count of 2, indices 0 and 1 are valid and 2 raises an error. Indices start at 0, unlike the
  // usual Lua table, so a loop runs from 0 to positionCount - 1.
  ComponentFace<LineRenderer>(env)
      .Property("positionCount", &LineRenderer::positionCount, &LineRenderer::set_positionCount, "the number of points")
      .Method("SetPosition", &LineRenderer::SetPosition,
          "index, position  sets the point at an index from 0; raises an error outside 0..positionCount-1")
      .Method("GetPosition", &LineRenderer::GetPosition,
          "index -> Vector3  the point at an index from 0; raises an error outside 0..positionCount-1")
      .Method("SetPositions", &LineRenderer::SetPositions, "positions  sets every point")
      .Method("GetPositions", [](const LineRenderer& lr) { return lr.GetPositions(); }, "-> Vector3[]  every point");
  using scenix::TrailRenderer;
  // No setter for the count and no SetPosition are given, so scripts cannot add or move a trail's
  // points. After Clear there is no valid index left for GetPosition until the trail has points
  // again.
  ComponentFace<TrailRenderer>(env)
      .Property("positionCount", &TrailRenderer::positionCount, "the number of points")
      .Method("GetPosition", &TrailRenderer::GetPosition,
          "index -> Vector3  the point at an index from 0; raises an error outside 0..positionCount-1")
      .Method("Clear", &TrailRenderer::Clear, "removes every point");
}

}  // namespace

// Runs the three local binders; a further renderer type has to be bound in one of them, or in a
// new one called here, for this function to register it.
void BindEngineRenderers(gflua::Env& env) {
  BindMaterial(env);
  BindRendererKinds(env);
  BindLines(env);
}

}  // namespace GF
