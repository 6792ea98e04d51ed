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

template <class T>
ComponentTypeBuilder<T> RegisterRenderer(std::string name) {
  return ComponentRegistry::Register<T, Renderer>(std::move(name))
      .Field("sharedMaterial", &Renderer::sharedMaterial)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingLayerName", &Renderer::sortingLayerName);
}

void RegisterRenderers() {
  RegisterRenderer<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  RegisterRenderer<MeshRenderer>("MeshRenderer").Field("mesh", &MeshRenderer::mesh);
  RegisterRenderer<SkinnedMeshRenderer>("SkinnedMeshRenderer")
      .Field("mesh", &SkinnedMeshRenderer::mesh)
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
  RegisterRenderer<LineRenderer>("LineRenderer")
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositions);
  RegisterRenderer<TrailRenderer>("TrailRenderer")
      .Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("autodestruct", &TrailRenderer::autodestruct);
}

void RegisterEffects() {
  ComponentRegistry::Register<ParticleSystem, MonoBehaviour>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed);
  ComponentRegistry::Register<AudioSource, MonoBehaviour>("AudioSource")
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake);
  ComponentRegistry::Register<Light, Behaviour>("Light")
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadows", &Light::shadows)
      .Field("cullingMask", &Light::cullingMask);
  ComponentRegistry::Register<Animator, MonoBehaviour>("Animator")
      .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
      .Field("speed", &Animator::speed)
      .Field("applyRootMotion", &Animator::applyRootMotion);
}

void RegisterTexts() {
  ComponentRegistry::Register<TextMesh, Component>("TextMesh")
      .Field("font", &TextMesh::font)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("color", &TextMesh::color)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("richText", &TextMesh::richText)
      .Property("text", &TextMesh::text, &TextMesh::set_text);
  ComponentRegistry::Register<RichLabel, Behaviour>("RichLabel")
      .Field("font", &RichLabel::font)
      .Field("fontSize", &RichLabel::fontSize)
      .Field("color", &RichLabel::color)
      .Field("alignment", &RichLabel::alignment)
      .Field("richText", &RichLabel::richText)
      .Field("enableWordWrapping", &RichLabel::enableWordWrapping)
      .Property("text", &RichLabel::text, &RichLabel::set_text);
}

}  // namespace

void RegisterSceneComponents() {
  RegisterRenderers();
  RegisterEffects();
  RegisterTexts();
}

}  // namespace scenix::detail
