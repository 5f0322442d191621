#include "puzzles/retro/Puzzle4CDPlayer.h"

#include "engine/math/Quaternion.h"

namespace Pellmire {
namespace {

constexpr int CdSlot = 1, StarSlot = 3;

// The tray out of the player's side, in the room.
constexpr Vector3 BatterySlotOpen{-0.08324f, -0.03932138f, 0.008018006f};
constexpr float BatterySlotSpeed = 0.2f;
// The battery as it turns up in the open tray, in the room, and where it lies in the tray once it is carried.
constexpr Vector3 BatteryTargetPos{-0.09024f, -0.03935f, 0.0074f};
constexpr Vector3 BatteryTargetRot{-90, 0, 0};
constexpr Vector3 BatteryResetPos{-0.007000014f, -2.861757e-05f, -0.000618008f};

constexpr Quaternion CapOpen{-0.3801126f, 0.1069074f, -0.9176733f, -0.04428253f};
constexpr float CapRate = 5;
/// Within this many degrees of shut, the lid no longer counts as open.
constexpr float CapShutDegrees = 1;

// The star's two ends on the screen.
constexpr Vector3 FastBackPos{0.0339f, -0.00114f, 0.00017f};
constexpr Vector3 FastFrontPos{-0.0347f, -0.00114f, 0.00017f};
constexpr float LabelSpeed = 0.02f;

constexpr float PlaySpin = 200, WindSpin = 500;
constexpr float NoteGrowth = 0.25f, NoteRise = 0.025f, NoteLargest = 1.5f;
/// A note grows from nothing.
constexpr Vector3 NoteStartScale{0};
constexpr int SecondCdNotes = 5, FirstCdNote = 5;

}  // namespace

Puzzle4CDPlayer::Puzzle4CDPlayer(Object& room, int stage)
    : StageController(room, stage),
      Room(room),
      BatterySlot{.Part = Part("BatterySlot"), .Target = BatterySlotOpen, .Speed = BatterySlotSpeed},
      BatteryJump{.Part = Part("Battery"), .Effect = Part("BatteryEffect"), .Target = BatteryTargetPos},
      BatteryOrigin(BatteryJump.Part.LocalPose()),
      Button(Parts<ButtonCount>("Button")),
      Cap{.Part = Part("Cap"), .Opened = CapOpen, .Rate = CapRate},
      PlayCD{HiddenItem[CdSlot], &Part("Cd")},
      PlayCDPose{PlayCD[0]->LocalPose(), PlayCD[1]->LocalPose()},
      CdJump{.Part = *PlayCD[1], .Effect = Part("PlayCDEffect"), .Target = PlayCDPose[0].Position},
      PlayLabel{&Part("Screen/TextStop"), &Part("Screen/TExtPlay"), HiddenItem[StarSlot]},
      PlayText(Parts<TextCount>("Text")),
      NoteStart(PlayText[0]->LocalPosition()) {}

void Puzzle4CDPlayer::Restore() {
    BatteryChain.Stop();
    CdChain.Stop();
    BatteryJump.Effect.SetActive(false);
    CdJump.Effect.SetActive(false);
    BatteryJump.Time = CdJump.Time = 0;
    OpenCap = HiddenObjClick = false;
    // The tray slides back in by itself.
    BatterySlot.IsOut = false;
    Cap.Set(false);
    for (Object* label : PlayLabel) label->SetActive(false);
    for (Object* text : PlayText) text->SetActive(false);
    PlayCD1InCaPlayer = 0;
    InCDType = FirstCD;
    PlayMusicType = 0;
    for (int cd = 0; cd < 2; ++cd) PlayCD[cd]->SetLocalRotation(PlayCDPose[cd].Rotation);

    Object& battery = BatteryJump.Part;
    battery.SetActive(true);
    if (GetHiddenItem[CdSlot]) {
        BatteryMoved = 3;
        CdPlayerPowerOn = true;
        PlayType = Stop;
        battery.SetParent(BatterySlot.Part);
        battery.SetLocalPosition(BatteryResetPos);
        battery.SetLocalEulerAngles(BatteryTargetRot);
        // The player is empty, so the counter's CD waits on the counter to be put in.
        InCDType = NoCD;
    } else {
        BatteryMoved = 0;
        CdPlayerPowerOn = false;
        PlayType = NoPower;
        battery.SetParent(Room);
        battery.SetLocalPose(BatteryOrigin);
    }
    CdJump.Reset();
}

void Puzzle4CDPlayer::OnTap(Object& hit) {
    if (&hit == &BatteryJump.Part && BatterySlot.IsOut && BatteryMoved == 0) {
        BatteryMoved = 1;
        PlaySound(BatteryJump.Effect);
        BatteryChain = BatteryIntoTray();
    }
    if (&hit == &BatterySlot.Part && (BatteryMoved == 0 || BatteryMoved == 3)) {
        if (BatterySlot.IsOut) {
            BatterySlot.IsOut = false;
            if (BatteryMoved == 3) {
                CdPlayerPowerOn = true;
                PlayType = Stop;
            }
        } else {
            BatterySlot.IsOut = true;
            CdPlayerPowerOn = false;
            PlayType = NoPower;
        }
        PlaySound(hit);
    }
    if (CdPlayerPowerOn) {
        for (int i = 0; i < ButtonCount; ++i) {
            if (&hit != Button[i]) continue;
            // Play and winding wait until the lid is shut; stop and open always work.
            const bool needsShutLid = i == Play || i == Rewind || i == FastForward;
            if (!needsShutLid || !OpenCap) PlayType = static_cast<Mode>(i);
            PlaySound(hit);
        }
        if (&hit == &Cap.Part && PlayType == LidOpen && (PlayCD1InCaPlayer == 0 || PlayCD1InCaPlayer == 3)) {
            PlayType = Stop;
            PlaySound(hit);
        }
    }
    if (PlayType == LidOpen) {
        // The core finds the first CD by this same tap.
        if (&hit == PlayCD[0]) InCDType = NoCD;
        if (&hit == PlayCD[1] && InCDType == NoCD) {
            InCDType = SecondCD;
            PlayCD1InCaPlayer = 1;
            PlaySound(BatteryJump.Effect);
            CdChain = CdIntoPlayer();
        }
    }
    // The core finds the star by this same tap.
    if (&hit == PlayLabel[2]) HiddenObjClick = true;
}

Sequence Puzzle4CDPlayer::BatteryIntoTray() {
    co_await Until([this] { return BatteryJump.Vanish(); });
    BatteryMoved = 2;
    BatteryJump.Part.SetLocalEulerAngles(BatteryTargetRot);
    co_await Until([this] { return BatteryJump.Reappear(); });
    BatteryJump.Part.SetParent(BatterySlot.Part, Object::Keep::WorldPose);
    BatteryMoved = 3;
}

Sequence Puzzle4CDPlayer::CdIntoPlayer() {
    co_await Until([this] { return CdJump.Vanish(); });
    PlaySound(CdJump.Part);
    PlayCD1InCaPlayer = 2;
    co_await Until([this] { return CdJump.Reappear(); });
    PlayCD1InCaPlayer = 3;
}

void Puzzle4CDPlayer::Animate() {
    BatterySlot.Step();
    BatteryChain.Step();
    CdChain.Step();
    ShowMode();
}

void Puzzle4CDPlayer::ShowMode() {
    HideScreen();
    switch (PlayType) {
        case NoPower:
            break;
        case Stop:
            PlayLabel[0]->SetActive(true);
            SwingTowards(Cap.Part, Cap.Shut, CapRate);
            if (Angle(Cap.Part.Rotation(), Cap.Shut) < CapShutDegrees) OpenCap = false;
            break;
        case Play:
            PlayLabel[1]->SetActive(true);
            Spin(PlaySpin);
            RiseNote();
            break;
        case Rewind:
        case FastForward: {
            Object& star = *PlayLabel[2];
            // A star that has been found stays where found things are kept.
            if (!HiddenObjClick && !IsFound(StarSlot)) {
                star.SetActive(true);
                if (SlideTowards(star, PlayType == Rewind ? FastBackPos : FastFrontPos, LabelSpeed)) {
                    star.SetLocalPosition(HiddenItemPos[StarSlot]);
                }
            }
            Spin(PlayType == Rewind ? -WindSpin : WindSpin);
            break;
        }
        case LidOpen:
            SwingTowards(Cap.Part, CapOpen, CapRate);
            OpenCap = true;
            break;
    }
}

void Puzzle4CDPlayer::HideScreen() {
    PlayLabel[0]->SetActive(false);
    PlayLabel[1]->SetActive(false);
    // Winding leaves the star as it is: a star that has just been tapped must still be there for the core's ray.
    if (PlayType != Rewind && PlayType != FastForward) PlayLabel[2]->SetActive(false);
    // A note that is rising goes on rising from where it is, while the player plays.
    if (PlayType == Play) return;
    for (Object* text : PlayText) text->SetActive(false);
    PlayMusicType = 0;
}

void Puzzle4CDPlayer::Spin(float degreesPerSecond) {
    if (InCDType == NoCD) return;
    PlayCD[InCDType == FirstCD ? 0 : 1]->Rotate({0, 0, degreesPerSecond * FrameTime});
}

void Puzzle4CDPlayer::RiseNote() {
    if (InCDType == NoCD) return;
    Object& note = *PlayText[InCDType == FirstCD ? FirstCdNote + PlayMusicType : PlayMusicType];
    note.SetActive(true);
    note.SetLocalScale(note.LocalScale() + Vector3{1, 1, 1} * (NoteGrowth * FrameTime));
    Vector3 position = note.LocalPosition();
    position.z += NoteRise * FrameTime;
    note.SetLocalPosition(position);
    if (note.LocalScale().z <= NoteLargest) return;
    note.SetLocalPosition(NoteStart);
    note.SetLocalScale(NoteStartScale);
    note.SetActive(false);
    PlayMusicType = InCDType == FirstCD ? 1 - PlayMusicType : (PlayMusicType + 1) % SecondCdNotes;
}

}  // namespace Pellmire
