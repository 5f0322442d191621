/*
 * Two chains of taps run side by side here. In one, a tap pulls the portafilter, a tap on its key
 * sends the key to the grinder's cap, and the cap then swings at taps. In the other, the grinder
 * fills the scoop, the full scoop travels into the machine, and the machine fills the cup. Taps
 * set flags and start moves, Animate carries them on frame by frame, and Restore puts each chain
 * at its start or its end by whether its object has been found.
 */
#include "puzzles/cafe/PuzzleCoffeeMachine.h"

namespace Pellmire {
namespace {

constexpr CameraPose KeyShot{{-1.477222f, 0, 9.447279f}, {0.201794f, 0.604851f, -0.1620695f, 0.7531055f}, -145};
constexpr CameraPose ScoopShot{{-7.897892f, 0, -4.1198f}, {0.2531312f, 0.2014035f, -0.0539661f, 0.9446952f}, -102};

// The scoop's places, in the grinder.
constexpr Vector3 ScoopAtMachinePos{-0.4967f, -0.3561f, -0.0875f};
constexpr Vector3 ScoopInMachinePos{-0.4967f, -0.1304f, -0.0875f};
constexpr Quaternion ScoopTargetRot{0.03084353f, 0.7064338f, 0.7064338f, -0.03084356f};
constexpr float ScoopSpeed = 0.5f;

// The portafilter, in the machine, and the key's places in the portafilter.
constexpr Vector3 CoffeemachineScoopOutPos{-0.211f, -0.372f, 0.0319f};
constexpr Quaternion CoffeemachineScoopSwungRot{0.270598f, 0.6532815f, 0.6532815f, -0.2705981f};
constexpr float CoffeemachineScoopSwingRate = 2, CoffeemachineScoopSwingSeconds = 1;
constexpr float CoffeemachineScoopSpeed = 0.2f;
// Both key places are measured in the portafilter, so a change to CoffeemachineScoopOutPos shifts
// where the key meets the cap.
constexpr Vector3 KeyAtCapPos{0.9187f, 0.0572f, 0.4764f};
constexpr Vector3 KeyInLockPos{0.9187f, 0.179f, 0.4764f};
constexpr Quaternion KeyAtCapRot{0.270598f, 0.6532815f, 0.6532815f, -0.2705981f};
constexpr Quaternion KeyTurnedRot{0.7047697f, 0.457729f, -0.05744308f, 0.5389658f};
constexpr float KeySpeed = 0.3f;

constexpr Quaternion BlenderCapOpenRot{0.3661442f, -0.2686726f, 0.8839505f, 0.1112878f};
constexpr float BlenderCapRate = 3;

// The ground coffee grows along the scoop's z, the brewed coffee along the cup's, at so many units a second.
constexpr float ScoopFullZ = 18.7f, ScoopFoundZ = 14.5f, GrindRate = 10;
constexpr float CoffeCupCoffeTargetScale = 5.9f, BrewRate = 5;

Vector3 Level(float z) {
    return {1, 1, z};
}

/// Raises a level by `rate` a second; once it has reached `full` at the start of a step, sets it there and says so.
bool Fill(Object& coffee, float full, float rate) {
    // The level is read before the step, so it may overshoot for one frame. With full at 5.9, rate
    // 5 and a frame of 0.02 s, 5.85 becomes 5.95 and the answer is false; the next call sets 5.9
    // and answers true.
    const float z = coffee.LocalScale().z;
    coffee.SetLocalScale(Level(z < full ? z + rate * FrameTime : full));
    return z >= full;
}

void ShowSwitch(Object& on, Object& off, bool running) {
    on.SetActive(running);
    off.SetActive(!running);
}

}  // namespace

// The slide takes its part from the swing, and the cup's coffee is looked up through the cup, so
// the swing and the cup must stay declared first in the class.
PuzzleCoffeeMachine::PuzzleCoffeeMachine(Object& room, int stage)
    : StageController(room, stage),
      BlenderBody(Part("BlenderBody")),
      BlenderGlassOn(Part("BlenderBody/BlenderGlass/On")),
      BlenderGlassOff(Part("BlenderBody/BlenderGlass/Off")),
      BlenderCap{.Part = Part("BlenderBody/Cap"), .Opened = BlenderCapOpenRot, .Rate = BlenderCapRate},
      ScoopCoffee(Part("BlenderBody/Scoop/Coffee")),
      ScoopChain{.Jump = {.Part = Part("BlenderBody/Scoop"),
                          .Effect = Part("BlenderBody/Effect"),
                          .Target = ScoopAtMachinePos},
                 .AtLock = Part("BlenderBody/Scoop").Rotation(),
                 .Home = ScoopInMachinePos,
                 .Speed = ScoopSpeed,
                 .Turned = ScoopTargetRot,
                 .Shot = ScoopShot},
      CoffeemachineBody(Part("CoffeemachineBody")),
      CoffeemachineBodyOn(Part("CoffeemachineBody/On")),
      CoffeemachineBodyOff(Part("CoffeemachineBody/Off")),
      CoffeCup(*HiddenItem[4]),
      CoffeCupCoffe(CoffeCup.Child("Coffee")),
      CoffeemachineScoopSwing{.Part = Part("CoffeemachineBody/CoffeemachineScoop"),
                              .Opened = CoffeemachineScoopSwungRot,
                              .Rate = CoffeemachineScoopSwingRate},
      CoffeemachineScoopSlide{
          .Part = CoffeemachineScoopSwing.Part, .Target = CoffeemachineScoopOutPos, .Speed = CoffeemachineScoopSpeed},
      KeyChain{.Jump = {.Part = Part("CoffeemachineBody/CoffeemachineScoop/Key"),
                        .Effect = Part("CoffeemachineBody/CoffeemachineScoop/Effect"),
                        .Target = KeyAtCapPos},
               .AtLock = KeyAtCapRot,
               .Home = KeyInLockPos,
               .Speed = KeySpeed,
               .Turned = KeyTurnedRot,
               .Shot = KeyShot} {}

void PuzzleCoffeeMachine::Restore() {
    ShowSwitch(BlenderGlassOn, BlenderGlassOff, false);
    ShowSwitch(CoffeemachineBodyOn, CoffeemachineBodyOff, false);
    RestoreKeyChain(GetHiddenItem[3]);
    RestoreScoopChain(GetHiddenItem[4]);
}

void PuzzleCoffeeMachine::RestoreKeyChain(bool done) {
    CoffeemachineScoopClick = false;
    // A pull still under way would go on moving the portafilter after the lines below have placed
    // it.
    CoffeemachineScoopMove.Stop();
    BlenderCap.Set(done);
    // The portafilter before the key that lies in it.
    CoffeemachineScoopSwing.Set(done);
    CoffeemachineScoopSlide.Set(done);
    // Whether or not the key was in mid-air: it comes back, and so does its effect.
    if (done) {
        KeyChain.SetTurned();
    } else {
        KeyChain.Reset();
    }
}

void PuzzleCoffeeMachine::RestoreScoopChain(bool done) {
    ScoopCoffeeOn = CoffeCupOn = false;
    // With CupFull set, MachineAnswers stays false and a finished machine does not brew again.
    CupFull = done;
    if (done) {
        ScoopChain.SetTurned();
        ScoopCoffee.SetLocalScale(Level(ScoopFoundZ));
        return;
    }
    ScoopChain.Reset();
    // Fill sets x and y to 1, so the whole scale is put back, not just z.
    ScoopCoffee.SetLocalScale(ScoopCoffeeOriginScale);
    // The cup cannot be picked up empty; Brew makes it touchable once it is full.
    SetTouchable(CoffeCup, false);
    CoffeCupCoffe.SetLocalScale(Level(1));
}

void PuzzleCoffeeMachine::OnTap(Object& hit) {
    TapKeyChain(hit);
    TapScoopChain(hit);
}

void PuzzleCoffeeMachine::TapKeyChain(const Object& hit) {
    // Until the portafilter is pulled, this chain ignores every other tap. The flag then stays set
    // until Restore, so a second tap does not start the pull again.
    if (!CoffeemachineScoopClick) {
        if (&hit != &CoffeemachineScoopSwing.Part) return;
        CoffeemachineScoopClick = true;
        PlaySound(hit);
        CoffeemachineScoopMove = PullPortafilter();
        return;
    }
    if (&hit == &KeyChain.Jump.Part) KeyChain.Start();
    if (CapAnswers()) BlenderCap.ToggleIfHit(hit);
}

void PuzzleCoffeeMachine::TapScoopChain(const Object& hit) {
    // Once the grinder runs or the scoop has left it, the grinder takes no more taps and only the
    // machine can answer, which it does when the scoop is in its lock.
    if (ScoopCoffeeOn || !ScoopChain.IsWaiting()) {
        if (!MachineAnswers() || &hit != &CoffeemachineBodyOff) return;
        CoffeCupOn = true;
        ShowSwitch(CoffeemachineBodyOn, CoffeemachineBodyOff, true);
        PlaySound(CoffeemachineBodyOff);
        PlaySound(CoffeemachineBody);
        return;
    }
    if (&hit != &BlenderGlassOff) return;
    ScoopCoffeeOn = true;
    ShowSwitch(BlenderGlassOn, BlenderGlassOff, true);
    PlaySound(BlenderGlassOff);
    PlaySound(BlenderBody);
}

void PuzzleCoffeeMachine::Animate() {
    CoffeemachineScoopMove.Step();
    KeyChain.Step();
    // The test guards the movement as well as the tap: once object 3 is found, the cap stops where
    // it is, even in mid-swing.
    if (CapAnswers()) BlenderCap.Step();
    // Grinding comes before the scoop's step, so a scoop that has just filled sets off in the same
    // frame.
    if (ScoopCoffeeOn) Grind();
    ScoopChain.Step();
    if (CoffeCupOn) Brew();
}

Sequence PuzzleCoffeeMachine::PullPortafilter() {
    CoffeemachineScoopSwing.IsOpen = CoffeemachineScoopSlide.IsOut = true;
    // The timer lives in the lambda, so each pull counts from zero. The swing has one second to
    // itself before the slide begins.
    co_await Until([this, seconds = 0.0f]() mutable {
        seconds += FrameTime;
        CoffeemachineScoopSwing.Step();
        if (seconds <= CoffeemachineScoopSwingSeconds) return false;
        // Square with the machine once it has swung, and then it comes out.
        CoffeemachineScoopSwing.Part.SetLocalRotation({});
        return CoffeemachineScoopSlide.Step();
    });
}

void PuzzleCoffeeMachine::Grind() {
    if (!Fill(ScoopCoffee, ScoopFullZ, GrindRate)) return;
    ScoopCoffeeOn = false;
    ShowSwitch(BlenderGlassOn, BlenderGlassOff, false);
    // This hands over to the scoop's journey, at whose end MachineAnswers lets the machine be
    // tapped.
    ScoopChain.Start();
}

void PuzzleCoffeeMachine::Brew() {
    if (!Fill(CoffeCupCoffe, CoffeCupCoffeTargetScale, BrewRate)) return;
    CoffeCupOn = false;
    // Set in the same step that ends the brewing, this leaves no frame in which a tap could start
    // a second brew.
    CupFull = true;
    ShowSwitch(CoffeemachineBodyOn, CoffeemachineBodyOff, false);
    SetTouchable(CoffeCup, true);
}

}  // namespace Pellmire
