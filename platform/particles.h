#pragma once

#include <memory>
#include <string_view>

#include "platform/placement.h"

namespace battlefx {

/// One running particle system. Destroying it releases whatever it holds.
class ParticleSystem {
 public:
  virtual ~ParticleSystem() = default;

  /// Runs for one frame and draws. The placement's scale stretches the emitter, not the particles.
  virtual void Advance(const Placement& placement) = 0;

  /// Drops every particle. A later `Advance` starts afresh.
  virtual void Hide() = 0;
};

class ParticlePlayer {
 public:
  virtual ~ParticlePlayer() = default;

  /// A new system from a file such as "effects/embers.p2d". Never null, even for an unknown file.
  virtual std::unique_ptr<ParticleSystem> StartParticles(std::string_view file) = 0;
};

}  // namespace battlefx
