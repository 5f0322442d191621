#include "puzzles/mechanisms/KeyTeleport.h"

#include "core/InputManager.h"

namespace Pellmire {

void KeyTeleport::Start() {
    if (!IsWaiting()) return;
    PlaySound(Jump.Effect);
    Chain = Run();
}

bool KeyTeleport::Step() {
    if (!Chain.IsRunning()) return false;
    Chain.Step();
    return !Chain.IsRunning();
}

void KeyTeleport::Reset() {
    Chain.Stop();
    InLock = false;
    // The turning part first, since the key may be its child.
    Turner->SetRotation(TurnerRest);
    Jump.Reset();
    Jump.Part.SetRotation(Rest);
}

void KeyTeleport::SetTurned() {
    Chain.Stop();
    InLock = true;
    // The key takes its pose at the lock before the part that turns, which may hold it, turns.
    Turner->SetRotation(TurnerRest);
    Jump.Reset();
    Jump.Part.SetLocalPosition(Home);
    Jump.Part.SetRotation(AtLock);
    Turner->SetRotation(Turned);
}

Wait KeyTeleport::Vanishing() {
    return Until([this] { return Jump.Vanish(); });
}

Wait KeyTeleport::TurningUp() {
    return Until([this, first = true]() mutable {
        Jump.Part.SetRotation(AtLock);
        if (std::exchange(first, false) && Shot) InputManager::instance->CameraMoved(*Shot);
        return Jump.Reappear();
    });
}

Wait KeyTeleport::SlidingIn() {
    return Until([this] {
        if (!SlideTowards(Jump.Part, Home, Speed)) return false;
        PlaySound(Jump.Part);
        return true;
    });
}

Wait KeyTeleport::Turning() {
    return During(TurnSeconds, [this](float) { SwingTowards(*Turner, Turned, TurnRate); });
}

Sequence KeyTeleport::Run() {
    co_await Vanishing();
    co_await TurningUp();
    co_await SlidingIn();
    co_await Turning();
    InLock = true;
}

}  // namespace Pellmire
