/*
 * Plays the particle system on every enable, first fetching it from the same object when the
 * stored one is unset or destroyed.
 */
#include "battlefield/particle_play.h"

#include "scenix/particle_system.h"

namespace GF {

void ParticlePlay::OnEnable() {
  if (!scenix::IsAlive(particle)) particle = GetComponent<scenix::ParticleSystem>();
  if (particle) particle->Play();
}

}  // namespace GF
