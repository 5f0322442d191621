// A burst or stream of particles. Their motion is a function of time alone, so an effect keeps no state but its clock.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Pellmire {

struct Particle {
    enum class Look { Glow, Star, Cloud, Ring };

    Vector3 Position;
    float Radius;
    Color Tint;
    Look Shape;
};

class Effect : public Behaviour {
public:
    enum class Kind { Sparkle, Puff, Flame, Twinkle };

    /// Settings: `kind` (sparkle, puff, flame, twinkle), `size` (a radius in world units), `color`, and `autoplay`
    /// (false: it waits for Play instead of starting whenever it is shown).
    void Load(const Field& settings) override;
    void OnEnable() override;

    /// Starts from the beginning.
    void Play();
    bool IsPlaying() const;
    /// Appends the particles as they stand now, in the world.
    void Collect(std::vector<Particle>& particles) const;

private:
    Kind kind_ = Kind::Sparkle;
    float size_ = 4;
    Color color_{1};
    bool autoplay_ = true;
    bool begun_ = false;
    double startTime_ = 0;
};

}  // namespace Pellmire
