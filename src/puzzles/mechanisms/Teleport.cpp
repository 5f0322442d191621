/*
 * Both halves of the jump run on one clock, Time, which RunEffectAt advances and sets back to 0 as
 * a half ends, so Reappear can follow Vanish directly.
 */
#include "puzzles/mechanisms/Teleport.h"

namespace Pellmire {
namespace {

constexpr float EffectSeconds = 1;
constexpr float MidwaySeconds = EffectSeconds / 2;

}  // namespace

bool Teleport::Vanish() {
    const bool over = RunEffectAt(Origin);
    // In the closing step Time is already 0, and the part stays hidden from earlier steps.
    if (Time > MidwaySeconds) Part.SetActive(false);
    if (over) PlaySound(Effect);
    return over;
}

bool Teleport::Reappear() {
    if (Time > MidwaySeconds) Part.SetActive(true);
    // Moved before the effect is placed, since an effect that follows the part reads its position.
    Part.SetLocalPosition(Target);
    return RunEffectAt(Target);
}

void Teleport::Reset() {
    Time = 0;
    Part.SetLocalPosition(Origin);
    Part.SetActive(true);
    PlaceEffect(Origin);
    Effect.SetActive(false);
}

bool Teleport::RunEffectAt(Vector3 position) {
    Time += FrameTime;
    const bool over = Time > EffectSeconds;
    if (over) Time = 0;
    PlaceEffect(position);
    Effect.SetActive(!over);
    return over;
}

void Teleport::PlaceEffect(Vector3 position) {
    if (EffectFollowsPart) {
        Effect.SetPosition(Part.Position());
    } else {
        Effect.SetLocalPosition(position);
    }
}

}  // namespace Pellmire
