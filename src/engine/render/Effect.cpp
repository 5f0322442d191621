/*
 * Works out an effect's particles afresh from the time since Play and a fixed random seed. Collect
 * picks the emitter by kind, lets it append particles round the origin, then scales and moves just
 * those into the world. Sparkle and puff run out after BurstSeconds; flame and twinkle repeat
 * while the effect is begun and shown. An emitter must draw as many random numbers at any time, or
 * its particles would jump between frames.
 */
#include "engine/render/Effect.h"

#include <cmath>

#include "engine/content/Field.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

constexpr float BurstSeconds = 1.0f;

// The height reaches from -0.6 to 1, so the directions lean upwards. Braces are evaluated from
// left to right, which settles which number goes to which axis.
Vector3 AnyDirection(Random& random) {
    return Normalized({random.Range(-1.0f, 1.0f), random.Range(-0.6f, 1.0f), random.Range(-1.0f, 1.0f)});
}

// Fast at first, then slowing down: half the time covers 0.875 of the way.
float EaseOut(float part) {
    return 1 - (1 - part) * (1 - part) * (1 - part);
}

// Each of these adds its particles round the origin, within a radius of about 1.

void Sparkle(float time, Color color, Random random, std::vector<Particle>& out) {
    const float part = time / BurstSeconds;
    // Reaches 1 at a part of about 0.45, when the glow and the ring have faded out; the stars fly
    // on to the end.
    const float flash = glm::min(1.0f, part * 2.2f);
    out.push_back({{}, 0.5f + 0.5f * flash, {Vector3(1, 0.98f, 0.85f), 1 - flash}, Particle::Look::Glow});
    out.push_back({{}, 0.2f + EaseOut(flash), {1, 1, 1, 1 - flash}, Particle::Look::Ring});
    for (int i = 0; i < 22; ++i) {
        const Vector3 flight = AnyDirection(random) * (random.Range(0.6f, 1.3f) * EaseOut(part));
        out.push_back({flight - Vector3(0, 0.3f * part * part, 0), random.Range(0.14f, 0.3f) * (1 - part * part),
                       i % 3 ? color : Color(1), Particle::Look::Star});
    }
}

void Puff(float time, Color color, Random random, std::vector<Particle>& out) {
    const float part = time / BurstSeconds;
    for (int i = 0; i < 12; ++i) {
        const Vector3 drift = AnyDirection(random) * (0.15f + 0.6f * EaseOut(part)) + Vector3(0, 0.4f * part, 0);
        // Swells during the first fifth of the burst, then shrinks to nothing: halfway through,
        // 0.75 of the full radius is left.
        const float radius = random.Range(0.3f, 0.5f) * EaseOut(glm::min(1.0f, part * 5)) * (1 - part * part);
        out.push_back(
            {drift, radius, {Vector3(color) * random.Range(0.92f, 1.0f), 1 - part * part}, Particle::Look::Cloud});
    }
}

void Flame(float time, Color color, Random random, std::vector<Particle>& out) {
    constexpr int Count = 16;
    for (int i = 0; i < Count; ++i) {
        // The 16 particles are spread evenly over one cycle of 0.625 seconds, so the flame is
        // filled from foot to tip at any moment. Their opacity is zero at both ends of the cycle,
        // which hides the jump back to the foot.
        const float part = glm::fract(time * 1.6f + static_cast<float>(i) / Count);
        const Vector3 sway = AnyDirection(random) * (0.25f * std::sin(part * Pi));
        const Vector3 heat = Lerp({1, 0.95f, 0.6f}, color, part * 1.6f);
        out.push_back({sway + Vector3(0, part * 1.5f, 0),
                       0.6f * (1 - part * 0.8f),
                       {heat, std::sin(part * Pi)},
                       Particle::Look::Glow});
    }
}

void Twinkle(float time, Color color, Random random, std::vector<Particle>& out) {
    for (int i = 0; i < 18; ++i) {
        // Each star starts at its own point of the cycle, and has no radius when it wraps round to
        // a new one.
        const float part = glm::fract(time * 1.3f + random.Range(0.0f, 1.0f));
        const Vector3 place = AnyDirection(random) * random.Range(0.4f, 1.0f) + Vector3(0, 0.4f * part, 0);
        out.push_back({place, 0.3f * std::sin(part * Pi), i % 3 ? color : Color(1), Particle::Look::Star});
    }
}

}  // namespace

void Effect::Load(const Field& settings) {
    settings.Allow({"kind", "size", "color", "autoplay"});
    // The words must stand in the order of Kind, since the cast relies on it.
    kind_ = static_cast<Kind>(settings["kind"].Choice({"sparkle", "puff", "flame", "twinkle"}));
    size_ = settings["size"].Number(size_);
    // Needs the kind to be read already: a puff is white, a flame orange and the others yellow
    // unless the settings say otherwise.
    const Color usual = kind_ == Kind::Puff ? Color(1) : Color(1, kind_ == Kind::Flame ? 0.4f : 0.82f, 0.25f, 1);
    color_ = settings["color"].AsColor(usual);
    autoplay_ = settings["autoplay"].Flag(true);
}

void Effect::OnEnable() {
    begun_ = false;
    if (autoplay_) Play();
}

void Effect::Play() {
    begun_ = true;
    startTime_ = GetScene().Time();
}

bool Effect::IsPlaying() const {
    const bool endless = kind_ == Kind::Flame || kind_ == Kind::Twinkle;
    return begun_ && IsShown() && (endless || GetScene().Time() - startTime_ < BurstSeconds);
}

void Effect::Collect(std::vector<Particle>& particles) const {
    if (!IsPlaying()) return;
    // In the order of Kind.
    constexpr std::array Emitters{Sparkle, Puff, Flame, Twinkle};
    const std::size_t first = particles.size();
    // Subtracted as doubles and only then narrowed, so that motion stays smooth when the scene's
    // clock has run for long.
    const auto time = static_cast<float>(GetScene().Time() - startTime_);
    // The same seed each time gives every particle the same path from frame to frame.
    Emitters[static_cast<std::size_t>(kind_)](time, color_, Random(1), particles);

    // Only the object's own scale counts, so that a controller can make a flame swell in a room of any scale.
    const float size = size_ * std::abs(Owner().LocalScale().x);
    for (std::size_t i = first; i < particles.size(); ++i) {
        particles[i].Position = Owner().Position() + particles[i].Position * size;
        particles[i].Radius *= size;
    }
}

}  // namespace Pellmire
