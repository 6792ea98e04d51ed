#include "battlefield/particle_play.h"

#include "scenix/component_registry.h"
#include "scenix/particle_system.h"

namespace GF {
namespace {

const bool particle_play_registered = (scenix::ComponentRegistry::Register<ParticlePlay>("ParticlePlay"), true);

}  // namespace

void ParticlePlay::OnEnable() {
  if (!scenix::IsAlive(particle)) particle = GetComponent<scenix::ParticleSystem>();
  if (particle) particle->Play();
}

}  // namespace GF
