/*
 * Runs two separate chains, both fed by OnTap and moved by Animate, beside blocks that only rise
 * and sink. The remote's lever sends the car off, which lets the cube be tapped; SendCubeHome then
 * brings it to its seat and shows object 3. In the ring puzzle UsePin changes the stacks in Check
 * at once, and MoveRing brings the ring after them: lift, hold, cross, lower. Pin 0 is compared
 * with the solved order when a ring lands, and a match shows object 4 in place of the rings.
 */
#include "puzzles/toy/PuzzleToyShop1.h"

namespace Pellmire {
namespace {

constexpr float ToyBlockDownPos = 0.009287987f;
constexpr float ToyBlockUpPos = 0.047f;

constexpr Vector3 CarMoveTargetPos{-0.101f, 0.303f, 0.153f};
constexpr Quaternion JoysticFRRot[] = {{-0.7029454f, 0.7029455f, -0.07660028f, 0.07660057f},
                                       {-0.8871075f, 0.4486701f, -0.09666863f, 0.04889205f}};

/// At rest, above its seat, and seated.
constexpr Vector3 BlockCube1Pos[] = {
    {-0.17f, 0.271f, 0.004f}, {0.0659f, 0.0329f, 0.1022f}, {0.0659f, 0.0329f, ToyBlockDownPos}};
constexpr float HoverSeconds = 1;
constexpr CameraPose TrayShot{{-5.709179f, 0, -7.890432f}, {0.2586837f, 0.03131569f, -0.008391031f, 0.9654179f}, -145};

constexpr CameraPose RingView{{2.392712f, -9, 3.933953f}, {0.0764154f, 0.9228658f, -0.247282f, 0.2851859f}, -151};
/// The levels of a stack, from the bottom.
constexpr float RingPosZ[] = {0.008573456f, 0.04025135f, 0.07196628f, 0.1036029f, 0.1353121f, 0.1670318f};
// Higher than the top level, about 0.167, so that a ring crosses above even a full pin.
constexpr float RingUpPosZ = 0.25f;
constexpr float RingSpeed = 0.5f;
constexpr std::size_t PinCapacity[] = {6, 4, 2};
constexpr float RefusedWobbleDegrees = 14;
// Stacks read from the top ring down: here ring 0 lies on top and ring 1 at the bottom.
constexpr std::string_view StartStack = "024351";
constexpr std::string_view SolvedStack = "012345";

Slider MakeBlock(Object& part) {
    return Slider::Along(part, /*axis=*/2, ToyBlockDownPos, ToyBlockUpPos, /*speed=*/1);
}

}  // namespace

// Ring and RingRefused are built over the same parts, so one index serves both. The view is given
// no entry part, as OnTap opens it from the pins.
PuzzleToyShop1::PuzzleToyShop1(Object& room, int stage)
    : StageController(room, stage),
      ToyBlock(Parts<BlockCount>("ToyBlockFrame/", MakeBlock)),
      JoysticFR{.Part = Part("RcCarRemote/JoysticFR"), .Shut = JoysticFRRot[0], .Opened = JoysticFRRot[1], .Rate = 3},
      ToyRcCar{.Part = Part("ToyRcCar"), .Target = CarMoveTargetPos, .Speed = 0.1f},
      BlockCube1{.Part = Part("ToyBlockFrame/BlockCube1"),
                 .Effect = Part("ToyBlockFrame/Effect"),
                 .Target = BlockCube1Pos[1],
                 .Origin = BlockCube1Pos[0]},
      Sticker{&Part("ToyBlockFrame/BlockCube1/Sticker"), &Part("ToyBlockFrame/3/Sticker")},
      ToyObject(*HiddenItem[3]),
      RingPin(Parts<PinCount>("ToyRingPin/RingPin")),
      Ring(Parts<RingCount>("ToyRingPin/")),
      RingRefused(Parts<RingCount>(
          "ToyRingPin/",
          [](Object& ring) { return Rattle{.Part = ring, .Axis = {1, 0, 0}, .Degrees = RefusedWobbleDegrees}; })),
      HiddenObj(*HiddenItem[4]),
      Puzzle(*this, {.Pose = RingView}) {}

void PuzzleToyShop1::Restore() {
    for (Slider& block : ToyBlock) block.IsOut = false;
    RestoreCube();
    RestoreRings();
}

void PuzzleToyShop1::RestoreCube() {
    // With object 3 taken, the car, lever and cube are set as if their moves were over, and the
    // flags keep them from being started again.
    const bool done = GetHiddenItem[3];
    CarMove = CameraMoved = done;
    JoysticFR.Set(done);
    ToyRcCar.Set(done);
    BlockCube1.Reset();
    if (done) BlockCube1.Part.SetLocalPosition(BlockCube1Pos[2]);
    BlockCube1Moved = done;
    // A sequence still under way from the last visit would otherwise go on moving the cube at the
    // next Animate.
    BlockCube1Move.Stop();
    for (Object* sticker : Sticker) sticker->SetActive(!done);
    ToyObject.SetActive(false);
}

void PuzzleToyShop1::RestoreRings() {
    Puzzle.SetCleared(GetHiddenItem[4]);
    PuzzleAnimation = RingPhase::Idle;
    for (Rattle& wobble : RingRefused) wobble.Stop();
    Check = {std::string(StartStack), "", ""};
    for (int level = 0; level < RingCount; ++level) {
        // The string runs from the top and the levels from the bottom: level 0 takes character 5,
        // ring 1, and level 5 takes character 0, ring 0.
        Ring[StartStack[RingCount - 1 - level] - '0']->SetLocalPosition(OnPin(0, RingPosZ[level]));
    }
    ShowRings(!GetHiddenItem[4]);
    HiddenObj.SetActive(false);
}

void PuzzleToyShop1::OnTap(Object& hit) {
    if (Puzzle.IsOpen() && Puzzle.IsCleared() && &hit == &HiddenObj) Collect(4);
    for (int pin = 0; pin < PinCount; ++pin) {
        if (&hit != RingPin[pin]) continue;
        // A tap from outside the view only opens it; rings move on taps made inside.
        if (Puzzle.IsOpen() && !Puzzle.IsCleared() && !UsePin(pin)) return;
        if (!Puzzle.IsCleared()) Puzzle.Enter();
    }
    for (Slider& block : ToyBlock) block.ToggleIfHit(hit);
    if (&hit == &JoysticFR.Part && !CarMove) {
        CarMove = JoysticFR.IsOpen = ToyRcCar.IsOut = true;
        PlaySound(hit);
        PlaySound(ToyRcCar.Part);
    }
    if (&hit == &BlockCube1.Part && CarMove && !BlockCube1Moved) {
        BlockCube1Moved = true;
        PlaySound(BlockCube1.Effect);
        BlockCube1Move = SendCubeHome();
    }
}

// Returns false only when a full pin refuses the held ring. From the start, a tap on pin 0 takes
// up ring 0 and leaves "24351"; a tap on pin 2 once it is held makes that stack "0".
bool PuzzleToyShop1::UsePin(int pin) {
    std::string& stack = Check[pin];
    if (PuzzleAnimation == RingPhase::Held) {
        if (stack.size() == PinCapacity[pin]) {
            RingRefused[NowObject].Start();
            return false;
        }
        stack.insert(stack.begin(), static_cast<char>('0' + NowObject));
        PuzzleAnimation = RingPhase::Crossing;
    } else if (PuzzleAnimation != RingPhase::Idle) {
        // Taps are ignored while a ring is on its way, so that NowObject and NowRingPos hold until
        // it arrives.
        return true;
    } else if (!stack.empty()) {
        NowObject = stack.front() - '0';
        stack.erase(stack.begin());
        PuzzleAnimation = RingPhase::Lifting;
    }
    // Set only past the refusal above, so a refused ring keeps its place over the pin it was
    // lifted from.
    NowRingPos = pin;
    PlaySound(*RingPin[pin]);
    return true;
}

void PuzzleToyShop1::Animate() {
    for (Slider& block : ToyBlock) block.Step();
    if (CarMove) {
        ToyRcCar.Step();
        JoysticFR.Step();
    }
    BlockCube1Move.Step();
    MoveRing();
    for (Rattle& wobble : RingRefused) wobble.Step();
}

Sequence PuzzleToyShop1::SendCubeHome() {
    co_await Until([this] { return BlockCube1.Vanish(); });
    co_await Until([this] {
        // Until runs this again and again, but exchange hands back the old flag, so the camera is
        // sent only the first time.
        if (!std::exchange(CameraMoved, true)) Reveal(TrayShot);
        return BlockCube1.Reappear();
    });
    co_await Seconds(HoverSeconds);
    co_await Until([this] { return SlideTowards(BlockCube1.Part, BlockCube1Pos[2], /*speed=*/0.3f); });
    co_await NextFrame();
    for (Object* sticker : Sticker) sticker->SetActive(false);
    ToyObject.SetActive(true);
}

void PuzzleToyShop1::MoveRing() {
    const auto reaches = [&](float z) { return SlideTowards(*Ring[NowObject], OnPin(NowRingPos, z), RingSpeed); };
    switch (PuzzleAnimation) {
        case RingPhase::Lifting:
            if (reaches(RingUpPosZ)) PuzzleAnimation = RingPhase::Held;
            break;
        case RingPhase::Crossing:
            if (reaches(RingUpPosZ)) PuzzleAnimation = RingPhase::Lowering;
            break;
        case RingPhase::Lowering:
            // UsePin has already counted this ring in: as the third on its pin it comes down to
            // index 2, about 0.072.
            if (!reaches(RingPosZ[Check[NowRingPos].size() - 1])) break;
            PuzzleAnimation = RingPhase::Idle;
            if (Check[0] != SolvedStack) break;
            Puzzle.SetCleared(true);
            HiddenObj.SetActive(true);
            ShowRings(false);
            break;
        case RingPhase::Idle:
        case RingPhase::Held:
            break;
    }
}

void PuzzleToyShop1::ShowRings(bool shown) {
    for (Object* ring : Ring) ring->SetActive(shown);
}

Vector3 PuzzleToyShop1::OnPin(int pin, float z) const {
    const Vector3 foot = RingPin[pin]->LocalPosition();
    return {foot.x, foot.y, z};
}

}  // namespace Pellmire
