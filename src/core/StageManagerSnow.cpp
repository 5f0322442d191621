// The snow that falls on the Christmas page.
#include "core/StageManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace Pellmire {
namespace {

constexpr float SecondsBetweenFlakes = 0.5f;
/// In interface units.
constexpr int LeftmostX = -500, RightmostX = 999;
constexpr float TopY = 800, BottomY = -2000;
constexpr float SmallestScale = 0.5f, LargestScale = 1.2f;
/// In world units, of which the screen is two high, a second.
constexpr Vector3 Drift{-0.05f, -0.25f, 0};

}  // namespace

// Load calls this after BindMenu, which fills the Theme array used here.
void StageManager::BindSnow() {
    for (int index = 0; index < FlakeCount; ++index) {
        Object& flake = Theme[ChristmasTheme]->Child("Snow").Child(index);
        flake.SetActive(false);
        EventSnow[index] = &flake;
        EventSnowUISprite[index] = &flake.Get<Sprite>();
    }
}

void StageManager::StepSnow() {
    const bool snowing = NowTheme == ChristmasTheme;
    // Runs on the other pages too, so that the snow fades out within a second of leaving. The
    // flakes hang still meanwhile, because the return below skips their movement.
    EventSnowAlpha = MoveTowards(EventSnowAlpha, snowing ? 1.0f : 0.0f, FrameTime);
    for (Sprite* flake : EventSnowUISprite) flake->Tint = {1, 1, 1, EventSnowAlpha};
    if (!snowing) return;

    EventSnowTime += FrameTime;
    // The timer starts at the full interval, so the first step on the page already releases a
    // flake.
    if (EventSnowTime > SecondsBetweenFlakes) ReleaseFlake();
    for (Object* flake : EventSnow) {
        if (!flake->IsActive()) continue;
        flake->Translate(Drift * FrameTime);
        if (flake->LocalPosition().y < BottomY) flake->SetActive(false);
    }
}

void StageManager::ReleaseFlake() {
    EventSnowTime = 0;
    // Counts from -1 to 0 and on to 29, then starts again at 0. With more than half a second
    // between releases, a flake has at least 15 seconds before it is put back at the top, even if
    // it is still falling.
    EventSnowStart = (EventSnowStart + 1) % FlakeCount;
    Random& random = GetScene().GetRandom();
    Object& flake = *EventSnow[EventSnowStart];
    flake.SetLocalPosition({static_cast<float>(random.Range(LeftmostX, RightmostX + 1)), TopY, 0});
    flake.SetLocalScale(Vector3(random.Range(SmallestScale, LargestScale)));
    flake.SetActive(true);
}

}  // namespace Pellmire
