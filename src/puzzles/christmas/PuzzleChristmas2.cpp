#include "puzzles/christmas/PuzzleChristmas2.h"

#include <string>
#include <utility>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int HeartSlot = 3, SwirlSlot = 4;

/// The houses' numbers over their doors, 1 to 5, name the order of their doorbells.
constexpr std::string_view HouseButtonAnswer = "13420";
/// A doorbell up and pressed, in its post; it goes down at half a unit a second and comes back up at one.
constexpr float HouseButtonOriginPosY = 0.0933184f, HouseButtonTargetPosY = 0.0192f;
constexpr float PressSpeed = 0.5f, ReleaseSpeed = 1;
constexpr float CheckSeconds = 1, RewardSeconds = 1;
/// A rung house's windows blink for so long and then stay lit: from each time on, latest first, lit or dark.
constexpr float BlinkSeconds = 1.4f;
constexpr std::array<std::pair<float, bool>, 5> Blink{
    {{BlinkSeconds, true}, {1, false}, {0.8f, true}, {0.4f, false}, {0.1f, true}}};

/// The swirl out of the chimney, in the room; it rises at half a unit a second.
constexpr Vector3 ButtonHouseRewardTargetPos{-0.4326843f, 1.827f, -1.842f};
constexpr float RewardSpeed = 0.5f;

/// A roof lifts so far at a unit a second, and sinks eight seconds after the tap: time enough to look inside and
/// tap what is there.
constexpr float RoofRise = 0.5f, RoofSpeed = 1, RoofUpSeconds = 8;

/// The desk's doors thrown open to either side, in the world.
constexpr std::array<Quaternion, 2> StreetlampPuzzleTopTargetRot{
    Quaternion{-0.9230002f, 0.04029917f, -0.3823192f, 0.01669232f},
    Quaternion{0.9230003f, 0.04029907f, 0.3823192f, 0.01669256f}};
constexpr float DoorRate = 3;

/// The lamps' signs, five to a line, as a new room has them and as the picture beside them shows.
constexpr std::array<int, PuzzleChristmas2::LampButtonCount> LampStart{0, -1, -1, -1, -1, 2,  -1, -1, 1,  -1, -1, -1, 2,
                                                                       3, -1, -1, 1,  -1, -1, 0,  -1, -1, -1, -1, 3};
constexpr std::array<int, PuzzleChristmas2::LampButtonCount> LampTarget{0, 0, 0, 0, 0, 2, 1, 1, 1, 0, 2, 1, 2,
                                                                        3, 0, 2, 1, 2, 3, 0, 2, 2, 2, 3, 3};
/// The clear: the desk's light at 0.5 s, out of the view at 1, the shot of the lamp a second later, lit a second after.
constexpr float DeskLightSeconds = 0.5f, LeaveSeconds = 0.5f, ShotSeconds = 1, LampSeconds = 1;
/// The snowman takes a new pose each second once the lamp is lit.
constexpr float SnowManPoseSeconds = 1;

/// Straight down on the open desk, from a little in front.
constexpr CameraPose LampPuzzlePose{{9.336239f, 0, 15.40094f}, {-0.529853f, 0.3136914f, -0.219649f, -0.7567086f}, -20};
/// The whole street lamp and the snowman beside it.
constexpr CameraPose LampShot{
    {1.132485f, 0, 10.40771f}, {-0.2583537f, 0.05794527f, -0.01552657f, -0.9641861f}, -91.86842f};
/// The big house's chimney, from behind.
constexpr CameraPose RewardShot{
    {-10.1313f, 0, 0.9638124f}, {0.004648644f, 0.9657699f, -0.2587776f, 0.01734886f}, -81.4197f};

Vector3 AtHeight(const Object& part, float y) {
    Vector3 position = part.LocalPosition();
    position.y = y;
    return position;
}

TimedLift Roof(Object& roof) {
    const float origin = roof.LocalPosition().y;
    return {.Motion = Slider::Along(roof, 1, origin, origin + RoofRise, RoofSpeed), .Seconds = RoofUpSeconds};
}

}  // namespace

PuzzleChristmas2::PuzzleChristmas2(Object& room, int stage)
    : StageController(room, stage),
      HouseButton(Parts<HouseCount>("Button", [](Object& post) { return &post.Child("Button"); })),
      HouseLight(Parts<HouseCount>("Cookiehouse", [](Object& house) { return &house.Child("Light"); })),
      HouseButtonCheck{.Answer = HouseButtonAnswer},
      ButtonHouseReward{.Part = *HiddenItem[SwirlSlot], .Target = ButtonHouseRewardTargetPos, .Speed = RewardSpeed},
      HouseRoof{Roof(Part("Cookiehouse1/Roof")), Roof(Part("Cookiehouse2/Roof")), Roof(Part("Cookiehouse3/Roof")),
                Roof(Part("Cookiehouse4/Roof"))},
      StreetLamp(Part("StreetLamp")),
      Lamp(Parts<2>("StreetLamp/Lamp")),
      LampLight(Part("StreetLamp/LampLight")),
      StreetlampPuzzle(Part("StreetLamp/StreetlampPuzzle")),
      StreetlampPuzzleTop{Hinge{.Part = Part("StreetLamp/StreetlampPuzzle/Top0"),
                                .Opened = StreetlampPuzzleTopTargetRot[0],
                                .Rate = DoorRate},
                          Hinge{.Part = Part("StreetLamp/StreetlampPuzzle/Top1"),
                                .Opened = StreetlampPuzzleTopTargetRot[1],
                                .Rate = DoorRate}},
      LampOnLight(Part("StreetLamp/StreetlampPuzzle/Light/On")),
      LampButton(Parts<LampButtonCount>("StreetLamp/StreetlampPuzzle/LampPuzzleIdle")),
      SnowMan(Parts<SnowManCount>("StreetLamp/SnowMan")),
      LampPuzzle(
          *this,
          {.Pose = LampPuzzlePose, .Entry = &StreetlampPuzzle, .Inner = {LampButton.begin(), LampButton.end()}}) {
    for (int button = 0; button < LampButtonCount; ++button) {
        const std::string index = std::to_string(button);
        for (int colour = 0; colour < ColourCount; ++colour) {
            LampOnButton[button].Choices.push_back(
                &StreetlampPuzzle.Child("LampPuzzle" + std::to_string(colour) + "_" + index));
        }
    }
}

void PuzzleChristmas2::Restore() {
    // The roofs sink back from wherever they were.
    for (TimedLift& roof : HouseRoof) roof.Drop();
    RestoreHouses();
    RestoreStreetLamp();
}

void PuzzleChristmas2::RestoreHouses() {
    const bool found = GetHiddenItem[SwirlSlot];
    ButtonHouseRewardOn = found;
    HouseButtonCheck.Clear();
    for (int house = 0; house < HouseCount; ++house) SetHouseButton(house, found);
    if (found) return;
    SetTouchable(ButtonHouseReward.Part, false);
    ButtonHouseReward.Set(false);
}

void PuzzleChristmas2::SetHouseButton(int house, bool pressed) {
    HouseButtonOn[house] = pressed;
    // Bells already rung keep their windows lit without blinking again.
    HouseLightOnTime[house] = pressed ? BlinkSeconds : 0;
    HouseLight[house]->SetActive(pressed);
    HouseButton[house]->SetLocalPosition(
        AtHeight(*HouseButton[house], pressed ? HouseButtonTargetPosY : HouseButtonOriginPosY));
}

void PuzzleChristmas2::RestoreStreetLamp() {
    for (Hinge& door : StreetlampPuzzleTop) door.Set(false);
    LmapOn = false;
    LampOnTime = 0;
    LampPuzzleClear = GetHiddenItem[HeartSlot];
    LampPuzzle.SetCleared(LampPuzzleClear);
    LightTheLamp(LampPuzzleClear);
    LampOnLight.SetActive(LampPuzzleClear);
    SnowMan.Show(LampPuzzleClear ? SnowManCount - 1 : 0);
    if (LampPuzzleClear) return;
    LmapColor = LampStart;
    SettingLampButton();
}

void PuzzleChristmas2::LightTheLamp(bool lit) {
    Lamp.Show(lit ? 1 : 0);
    LampLight.SetActive(lit);
}

void PuzzleChristmas2::OnTap(Object& hit) {
    if (!ButtonHouseRewardOn) {
        for (int house = 0; house < HouseCount; ++house) {
            if (&hit == HouseButton[house] && !HouseButtonOn[house]) PressHouseButton(house);
        }
    }

    for (TimedLift& roof : HouseRoof) {
        if (&hit != &roof.Motion.Part || roof.IsLifted()) continue;
        PlaySound(hit);
        roof.Lift();
    }

    if (LampPuzzleClear) return;
    if (LampPuzzle.IsOpen()) {
        for (int button = 0; button < LampButtonCount; ++button) {
            if (&hit != LampButton[button]) continue;
            PlaySound(hit);
            int& colour = LmapColor[button];
            colour = colour == ColourCount - 1 ? -1 : colour + 1;
            SettingLampButton();
        }
    } else if (LampPuzzle.EnterIfHit(hit)) {
        PlaySound(StreetlampPuzzleTop[0].Part);
    }
}

void PuzzleChristmas2::PressHouseButton(int house) {
    PlaySound(*HouseButton[house]);
    HouseButtonOn[house] = true;
    HouseButtonCheck.Press(house);
    if (HouseButtonCheck.IsFull()) StartRoutine(CheckButton());
}

Routine PuzzleChristmas2::CheckButton() {
    co_await Seconds(CheckSeconds);
    if (!HouseButtonCheck.IsSolved()) {
        ReleaseHouseButtons();
        co_return;
    }
    // The buttons stay down and the windows lit. Asked for during a view, the shot waits until the player is out.
    Reveal(RewardShot);
    co_await Seconds(RewardSeconds);
    ButtonHouseRewardOn = ButtonHouseReward.IsOut = true;
    SetTouchable(ButtonHouseReward.Part, true);
    PlaySound(ButtonHouseReward.Part);
}

void PuzzleChristmas2::ReleaseHouseButtons() {
    HouseButtonCheck.Clear();
    for (int house = 0; house < HouseCount; ++house) {
        HouseLightOnTime[house] = 0;
        HouseLight[house]->SetActive(false);
        HouseButtonOn[house] = false;
    }
}

void PuzzleChristmas2::PuzzleOut() {
    // A solved desk's cover comes back too, and takes no more taps.
    LampPuzzle.Leave();
}

void PuzzleChristmas2::SettingLampButton() {
    for (int button = 0; button < LampButtonCount; ++button) LampOnButton[button].Show(LmapColor[button]);
    if (LmapColor != LampTarget) return;
    LampPuzzleClear = true;
    LampPuzzle.SetCleared(true);
    StartRoutine(ClearLampPuzzle());
}

Routine PuzzleChristmas2::ClearLampPuzzle() {
    co_await Seconds(DeskLightSeconds);
    LampOnLight.SetActive(true);
    PlaySound(LampOnLight);
    co_await Seconds(LeaveSeconds);
    PuzzleOut();
    // Should the flight back not be over yet, the shot waits for it.
    co_await Seconds(ShotSeconds);
    Reveal(LampShot);
    co_await Seconds(LampSeconds);
    LightTheLamp(true);
    PlaySound(LampLight);
    LmapOn = true;
}

void PuzzleChristmas2::Animate() {
    AnimateHouseButtons();
    // Once taken, the swirl stays where the find put it.
    if (ButtonHouseRewardOn && !IsFound(SwirlSlot)) ButtonHouseReward.Step();
    for (TimedLift& roof : HouseRoof) roof.Step(FingerIsDown());
    for (Hinge& door : StreetlampPuzzleTop) {
        door.IsOpen = LampPuzzle.IsOpen();
        door.Step();
    }
    AnimateSnowMan();
}

void PuzzleChristmas2::AnimateHouseButtons() {
    for (int house = 0; house < HouseCount; ++house) {
        Object& button = *HouseButton[house];
        if (!HouseButtonOn[house]) {
            SlideTowards(button, AtHeight(button, HouseButtonOriginPosY), ReleaseSpeed);
            continue;
        }
        SlideTowards(button, AtHeight(button, HouseButtonTargetPosY), PressSpeed);
        // The windows blink twice as the bell rings, and then stay lit; before the first change they stay as they are.
        float& time = HouseLightOnTime[house];
        time += FrameTime;
        for (const auto& [from, lit] : Blink) {
            if (time <= from) continue;
            HouseLight[house]->SetActive(lit);
            break;
        }
    }
}

void PuzzleChristmas2::AnimateSnowMan() {
    if (!LmapOn) return;
    LampOnTime += FrameTime;
    // Awake, waving, then holding out the heart, and so it stays.
    for (int pose = SnowManCount - 1; pose > 0; --pose) {
        if (LampOnTime <= SnowManPoseSeconds * static_cast<float>(pose)) continue;
        if (SnowMan.Shown != pose) SnowMan.Show(pose);
        return;
    }
}

}  // namespace Pellmire
