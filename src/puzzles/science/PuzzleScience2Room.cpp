// What is played from the room itself: the extinguisher and its key, the three cabinets and the fruit press.
#include "puzzles/science/PuzzleScience2.h"
#include "puzzles/science/PuzzleScience2Poses.h"

namespace Pellmire {

using namespace Science2;

void PuzzleScience2::RestoreRoom() {
    // The extinguisher sinks back of itself.
    FlaskExtinguisher.Drop();

    // The key stays where it is, in its lock once it has turned there; a tap sends it in again.
    Key.Chain.Stop();
    Key.InLock = false;
    Key.Jump.Time = 0;
    Key.Jump.Part.SetActive(true);
    Key.Jump.Effect.SetActive(false);
    KeyOn = false;

    for (Slider& cabinet : FlaskCabinetsBox) cabinet.IsOut = false;

    for (int fruit = 0; fruit < FruitCount; ++fruit) {
        Pressing[fruit].Stop();
        FruitClick[fruit] = fruitCameraMoved[fruit] = false;
        Object& whole = *Fruit[fruit];
        whole.SetParent(*FruitParent[fruit]);
        whole.SetLocalPosition(FruitOriginPos[fruit]);
        whole.SetRotation(FruitOriginRot[fruit]);
        whole.SetLocalScale({1, whole.LocalScale().y, 1});
        whole.SetActive(true);
        // The juice and its stream are out of sight while the press is idle, as well as of no height.
        Water[fruit]->SetLocalScale(Vector3(0));
        Water[fruit]->SetActive(false);
        const Vector3 stream = WaterLine[fruit]->LocalScale();
        WaterLine[fruit]->SetLocalScale({stream.x, 0, stream.z});
        WaterLine[fruit]->SetActive(false);
        // Each glass waits under the spout again, empty and out of sight; a found one stays where the find put it.
        Object& glass = *Reward[fruit];
        const Vector3 scale = glass.LocalScale();
        glass.SetLocalScale({scale.x, 0, scale.z});
        glass.SetActive(false);
        if (fruit != JuiceSlot) glass.SetLocalPosition(RewardStart[fruit]);
        FruitEffect[fruit]->SetActive(false);
        RewardEffect[fruit]->SetActive(false);
    }
    SetTouchable(*Reward[JuiceSlot], false);
}

void PuzzleScience2::TapRoom(Object& hit) {
    if (&hit == &FlaskExtinguisher.Motion.Part && !FlaskExtinguisher.IsLifted()) {
        FlaskExtinguisher.Lift();
        PlaySound(FlaskExtinguisher.Motion.Part);
    }

    if (&hit == &Key.Jump.Part && Key.IsWaiting()) {
        PlaySound(Key.Jump.Effect);
        Key.Chain = KeyIntoCabinet();
    }

    for (int cabinet = 0; cabinet < 3; ++cabinet) {
        if (&hit != &FlaskCabinetsBox[cabinet].Part) continue;
        if (cabinet == LockedCabinet && !KeyOn) continue;
        FlaskCabinetsBox[cabinet].IsOut = !FlaskCabinetsBox[cabinet].IsOut;
    }

    for (int fruit = 0; fruit < FruitCount; ++fruit) {
        if (&hit != Fruit[fruit] || FruitClick[fruit]) continue;
        FruitClick[fruit] = true;
        ShowFruitEffect(fruit, *Fruit[fruit]);
        PlaySound(Key.Jump.Effect);
        Pressing[fruit] = PressFruit(fruit);
    }
}

void PuzzleScience2::AnimateRoom() {
    FlaskExtinguisher.Step(FingerIsDown());
    for (Slider& cabinet : FlaskCabinetsBox) cabinet.Step();
    for (Sequence& press : Pressing) press.Step();
    Key.Step();
}

Sequence PuzzleScience2::KeyIntoCabinet() {
    co_await Key.Vanishing();
    Object& cabinet = FlaskCabinetsBox[LockedCabinet].Part;
    Key.Jump.Part.SetParent(cabinet);
    co_await Key.TurningUp();
    co_await Key.SlidingIn();
    // The keyhole turns with the key, from where it stands.
    Box2keyHole.SetParent(Key.Jump.Part, Object::Keep::WorldPose);
    co_await Key.Turning();
    Key.InLock = true;
    KeyOn = true;
    FlaskCabinetsBox[LockedCabinet].IsOut = true;
}

void PuzzleScience2::ShowFruitEffect(int fruit, Object& at) {
    FruitEffect[fruit]->SetPosition(at.Position());
    FruitEffect[fruit]->SetActive(true);
}

Sequence PuzzleScience2::PressFruit(int fruit) {
    Object& whole = *Fruit[fruit];
    Object& effect = *FruitEffect[fruit];
    Object& glass = *Reward[fruit];
    Object& glassEffect = *RewardEffect[fruit];
    // The glass of the third fruit is one of the five: once taken, the press never brings it back.
    const auto taken = [this, fruit] { return fruit == JuiceSlot && IsFound(JuiceSlot); };

    // It vanishes where it lies...
    co_await During(FruitStepSeconds, [&](float seconds) {
        if (seconds > FruitMidwaySeconds) whole.SetActive(false);
    });
    PlaySound(effect);
    effect.SetActive(false);

    // ...and turns up upside down in the press, wherever it lay.
    whole.SetParent(Line);
    co_await During(FruitStepSeconds, [&](float seconds) {
        if (seconds > FruitMidwaySeconds) whole.SetActive(true);
        whole.SetLocalPosition(FruitTargetPos);
        whole.SetRotation(FruitTargetRot);
        ShowFruitEffect(fruit, whole);
        if (!std::exchange(fruitCameraMoved[fruit], true)) Reveal(PressShot);
    });
    effect.SetActive(false);

    // Pressed: it narrows as the juice rises, then the juice runs down into the glass.
    float width = 1, level = 0, stream = 0, height = 0;
    bool running = false;
    Water[fruit]->SetActive(true);
    WaterLine[fruit]->SetActive(true);
    co_await Until([&] {
        if (!running) {
            width -= FruitNarrowing * FrameTime;
            level += JuiceRising * FrameTime;
            running = width < PressedWidth;
        } else {
            if (stream < StreamLength) {
                stream += StreamRunning * FrameTime;
            } else if (!taken()) {
                glass.SetActive(true);
            }
            level = level > 0 ? level - JuiceDraining * FrameTime : 0;
            if (height < 1) height += GlassFilling * FrameTime;
            if (level < JuiceLow) {
                if (stream > 0) {
                    stream -= StreamStopping * FrameTime;
                } else {
                    height = 1;
                    stream = 0;
                }
            }
        }
        const float y = whole.LocalScale().y;
        whole.SetLocalScale({width, y, width});
        Water[fruit]->SetLocalScale(Vector3(level));
        const Vector3 line = WaterLine[fruit]->LocalScale();
        WaterLine[fruit]->SetLocalScale({line.x, stream, line.z});
        const Vector3 full = glass.LocalScale();
        if (!taken()) glass.SetLocalScale({full.x, height, full.z});
        return running && level < JuiceLow && stream == 0;
    });
    Water[fruit]->SetActive(false);
    WaterLine[fruit]->SetActive(false);
    if (fruit == JuiceSlot) SetTouchable(glass, true);
    ShowFruitEffect(fruit, whole);
    PlaySound(effect);
    glassEffect.SetPosition(glass.Position());
    glassEffect.SetActive(true);

    // The fruit's skin goes, and the glass is set down on its place on the counter.
    co_await During(FruitStepSeconds, [&](float seconds) {
        if (seconds <= FruitMidwaySeconds) return;
        whole.SetActive(false);
        if (!taken()) glass.SetActive(false);
    });
    PlaySound(effect);
    effect.SetActive(false);
    glassEffect.SetActive(false);
    if (!taken()) glass.SetLocalPosition(RewardPos[fruit]->LocalPosition());

    co_await During(FruitStepSeconds, [&](float seconds) {
        if (seconds <= FruitMidwaySeconds || taken()) return;
        glass.SetActive(true);
        glassEffect.SetPosition(glass.Position());
        glassEffect.SetActive(true);
    });
    glassEffect.SetActive(false);
}

}  // namespace Pellmire
