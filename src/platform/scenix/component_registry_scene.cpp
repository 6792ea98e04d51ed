// The scene's data components in the one field registry: templates set these fields, copies carry
// them, and the scripts reach the same names.

#include "scenix/animator.h"
#include "scenix/audio_source.h"
#include "scenix/component_registry.h"
#include "scenix/engine_components.h"
#include "scenix/light.h"
#include "scenix/line_renderer.h"
#include "scenix/particle_system.h"
#include "scenix/text_mesh.h"
#include "scenix/trail_renderer.h"

namespace scenix::detail {
namespace {

// Each chain writes straight into the registry's entry, in the order that AllFields later reports.
// The second template argument is the registered base; its fields are left out here because
// FindField climbs to them.
void RegisterRenderers() {
  // A field's kind is worked out from the member's type at compile time. For object fields, Set
  // stores null or an object of the member's class, shared and not cloned, and answers false for
  // anything else.
  ComponentRegistry::Register<SpriteRenderer, Renderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite, "the sprite")
      .Field("color", &SpriteRenderer::color, "the tint")
      .Field("flipX", &SpriteRenderer::flipX, "whether the sprite is flipped horizontally")
      .Field("flipY", &SpriteRenderer::flipY, "whether the sprite is flipped vertically");
  // This type and the skinned one below are both registered directly under Renderer, so each
  // declares its own `mesh`; neither finds it through the other.
  ComponentRegistry::Register<MeshRenderer, Renderer>("MeshRenderer").Field("mesh", &MeshRenderer::mesh, "the mesh");
  ComponentRegistry::Register<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
      .Field("mesh", &SkinnedMeshRenderer::mesh, "the mesh")
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen, "whether it animates while unseen");
  // The points go through accessors, so setting them hands the whole value to SetPositions and
  // `place` stays empty. KeptFromScripts marks the field declared last: a field inserted between
  // it and `positions` would take the mark, and the points would become visible to scripts.
  ComponentRegistry::Register<LineRenderer, Renderer>("LineRenderer")
      .Field("startWidth", &LineRenderer::startWidth, "the width at the start")
      .Field("endWidth", &LineRenderer::endWidth, "the width at the end")
      .Field("startColor", &LineRenderer::startColor, "the colour at the start")
      .Field("endColor", &LineRenderer::endColor, "the colour at the end")
      .Field("useWorldSpace", &LineRenderer::useWorldSpace, "whether points are in world space")
      .Field("loop", &LineRenderer::loop, "whether the line closes")
      // The scripts reach the points through SetPosition, SetPositions and GetPositions.
      .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositions, "every point of the line")
      .KeptFromScripts();
  // These are plain members: Set writes them directly and no setter runs. A field that the
  // component must react to needs Property instead.
  ComponentRegistry::Register<TrailRenderer, Renderer>("TrailRenderer")
      .Field("time", &TrailRenderer::time, "seconds a point stays")
      .Field("startWidth", &TrailRenderer::startWidth, "the width at the start")
      .Field("endWidth", &TrailRenderer::endWidth, "the width at the end")
      .Field("startColor", &TrailRenderer::startColor, "the colour at the start")
      .Field("endColor", &TrailRenderer::endColor, "the colour at the end")
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance, "the distance between points")
      .Field("emitting", &TrailRenderer::emitting, "whether new points are added")
      .Field("autodestruct", &TrailRenderer::autodestruct, "whether the node is destroyed when the trail ends");
}

void RegisterEffects() {
  // Values must already have the field's exact kind. A float field given a FieldValue that holds
  // the int 2 answers false and keeps its old value; 2.0f is stored.
  ComponentRegistry::Register<ParticleSystem, Component>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration, "the duration of one cycle")
      .Field("loop", &ParticleSystem::loop, "whether it loops")
      .Field("playOnAwake", &ParticleSystem::playOnAwake, "whether it plays at start")
      .Field("startLifetime", &ParticleSystem::startLifetime, "the lifetime of new particles")
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed, "the simulation speed");
  // Registered under MonoBehaviour, where the light and the animator use Behaviour, so its field
  // lookups climb through one more named type. The base given here must be a proper C++ base, or
  // the build fails.
  ComponentRegistry::Register<AudioSource, MonoBehaviour>("AudioSource")
      .Field("volume", &AudioSource::volume, "the loudness, 0..1")
      .Field("pitch", &AudioSource::pitch, "the playing speed (1: as recorded)")
      .Field("loop", &AudioSource::loop, "whether the clip starts over at its end")
      .Field("mute", &AudioSource::mute, "whether it is silenced (it keeps playing)")
      .Field("playOnAwake", &AudioSource::playOnAwake, "whether the clip starts when the source is enabled");
  // Field accepts only member types that have a FieldTraits entry, and the registry defines none
  // for enumerations. If `type` or `shadows` became an enum class, it would need a Property whose
  // lambdas convert to and from int.
  ComponentRegistry::Register<Light, Behaviour>("Light")
      .Field("type", &Light::type, "the kind of light")
      .Field("color", &Light::color, "the colour")
      .Field("intensity", &Light::intensity, "the brightness")
      .Field("range", &Light::range, "the reach")
      .Field("spotAngle", &Light::spotAngle, "the spot cone's angle")
      .Field("shadows", &Light::shadows, "the kind of shadows")
      .Field("cullingMask", &Light::cullingMask, "the layers it lights");
  // Register requires a type that can be default-constructed, because the stored `add` function
  // creates it through AddComponent<T>() with no arguments.
  ComponentRegistry::Register<Animator, Behaviour>("Animator")
      .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController, "the controller")
      .Field("speed", &Animator::speed, "the playing speed")
      .Field("applyRootMotion", &Animator::applyRootMotion, "whether root motion moves the node");
}

// The two text types repeat several fields because neither is registered as the other's base. A
// change meant for both has to be made in both lists.
void RegisterTexts() {
  // The styling fields are written in place, while `text` goes through set_text so that the
  // component learns of each change. Scripts therefore get no direct address for it.
  ComponentRegistry::Register<TextMesh, Component>("TextMesh")
      .Field("font", &TextMesh::font, "the font")
      .Field("fontSize", &TextMesh::fontSize, "the font size in points")
      .Field("characterSize", &TextMesh::characterSize, "the size of one character in world units")
      .Field("lineSpacing", &TextMesh::lineSpacing, "the distance between lines")
      .Field("color", &TextMesh::color, "the text colour")
      .Field("anchor", &TextMesh::anchor, "the anchor of the text")
      .Field("alignment", &TextMesh::alignment, "the alignment of the lines")
      .Field("richText", &TextMesh::richText, "whether rich-text tags apply")
      .Property("text", &TextMesh::text, &TextMesh::set_text, "the text shown");
  // For `text`, the value's kind is checked before the setter is called: a value that is not a
  // string answers false and set_text never runs.
  ComponentRegistry::Register<RichLabel, Behaviour>("RichLabel")
      .Field("font", &RichLabel::font, "the font")
      .Field("fontSize", &RichLabel::fontSize, "the font size in points")
      .Field("color", &RichLabel::color, "the text colour")
      .Field("alignment", &RichLabel::alignment, "the alignment")
      .Field("richText", &RichLabel::richText, "whether rich-text tags apply")
      .Field("enableWordWrapping", &RichLabel::enableWordWrapping, "whether long lines wrap")
      .Property("text", &RichLabel::text, &RichLabel::set_text, "the text with its tags");
}

}  // namespace

// The order of the three calls is free, since bases are looked up only when asked for. Calling
// this again replaces each entry and refills its fields, so nothing is doubled, but FieldInfo
// pointers obtained earlier no longer hold.
void RegisterSceneComponents() {
  RegisterRenderers();
  RegisterEffects();
  RegisterTexts();
}

}  // namespace scenix::detail
