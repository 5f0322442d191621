// The claw machine at the back of the arcade. Its coin lies in the slot; a tap on it starts a game, seen from above:
// four held arrows steer the claw over the heap of prizes, and the grab button sends it down, closes it and brings
// what it caught to the chute, where a tap lets the prize out. Five of the prizes are capsules that open on the shelf.
// Around the machine: the prize flap at the front, which shuts by itself; three lockers on the side, one opened by the
// order of the arrows and two by what two capsules hold; and at the back a keypad box on the latch of the back door,
// whose code the bulb boards on all four sides light up, one bulb after another.
#pragma once

#include <array>
#include <vector>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/SequenceLock.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle12ToyTrain : public StageController {
public:
    /// The prizes in the pit; the first few are capsules.
    static constexpr int PrizeCount = 14;
    static constexpr int CapsuleCount = 5;

    Puzzle12ToyTrain(Object& room, int stage);

    void PuzzleOut() override;
    /// The motor does not hum on in the menu.
    void OnDisable() override;

private:
    struct Capsule {
        Object& Case;
        Object& Obj;
        Object& Effect;
        bool DallOpen = false;
        /// Seconds until an opened capsule vanishes.
        float WaitDeleteObj = 1;
    };

    void Restore() override;
    void OnTap(Object& hit) override;
    void OnPress(Object& hit) override;
    void Animate() override;

    void SendCoinIn();
    void SendCoinBack();
    void MoveCoin();
    void MoveDoors();
    void PressPadKey(int key);
    void MovePadKeys();
    /// Whether a prize, or object 0, waits for a tap before the coin comes back.
    bool SomethingWaits() const;

    // The crane (Puzzle12ToyTrainCrane.cpp).
    void RestoreCrane();
    void ReleaseSteering();
    void Steer();
    void LookDown();
    void Grab();
    /// A prize is let out if it lies at the drop point; a capsule on the shelf opens.
    void TapPrizes(const Object& hit);
    void MovePrizes();
    void OpenCapsules();

    // The back lock and its bulbs (Puzzle12ToyTrainLock.cpp).
    void RestoreLock(bool opened);
    void TapLock(const Object& hit);
    void PressButtons();
    void LockCheckAnswer();
    void OpenLock();
    void CycleBulbs();
    /// Bulb `temp` lit on all four boards, the rest dark; -1 all dark, 9 all lit.
    void SetLight(int temp);

    Object& ToyCraneMachine;

    // Doors 0 to 2 are the lockers, 3 the back door and 4 the prize flap.
    std::array<Hinge, 5> Door;
    std::array<bool, 5> CanDoorOpen{};
    float Door4CloseDelay = 0;
    /// The latch on door 3 that the lock box holds.
    Hinge DoorLock;

    // The coin, between its tray and the slot.
    Slider Money;
    bool MoneyIn = false;
    bool MoneyOn = false;

    // The crane: steering buttons 0 to 3 (up, down, right, left), and 4 the grab.
    std::array<Object*, 5> CraneButton;
    std::array<bool, 5> CraneButtonClick{};
    /// Each key sinks into the pad while it is held, and for a moment after a short tap, so that the finger sees it
    /// taken.
    std::array<Slider, 5> PadKey;
    std::array<float, 5> KeyDownSeconds{};
    /// An arrow's glow while its key is down, which shows the press from above, where the sinking hardly does.
    std::array<Object*, 4> ArrowLight;
    const Object* NowClickButton = nullptr;
    bool CranMoved = false;
    bool CraneStart = false;
    Object& Cranehorizintal;
    Object& CranehorizintalGear;
    Object& CraneCrab;
    Object& CraneCrabBody;
    Object& ObjectPos;
    Object& RayCaster;
    /// The cable from the carriage to the claw, stretched to the claw's depth.
    Object& Cable;
    std::array<Object*, 3> CraneCrabLeg;
    std::array<Quaternion, 3> LegOriginRot;
    Vector3 CraneCrabOriginPos = CraneCrab.LocalPosition();
    Vector3 CranehorizintalOriginPos = Cranehorizintal.LocalPosition();
    float CraneCrabBodyTargetPosY;
    bool CraneCrabBodyMove = true;
    bool CraneCrabLegMove = false;
    bool CraneComeBack = false;
    float CraneCrabBodyMoveDelay = 0;
    /// The prize under the claw, then in it.
    Object* TraneInDall = nullptr;

    // The prizes, and where they go once won.
    Object& DDD;
    std::array<Object*, PrizeCount> Dall;
    std::array<Vector3, PrizeCount> DallOriginPos;
    std::array<Quaternion, PrizeCount> DallOriginRot;
    std::array<Object*, PrizeCount> DallTarget;
    Object& OutPos;
    Object& DropPos;
    std::array<bool, PrizeCount> DallMove{};
    std::array<bool, PrizeCount> DallMoveToOutPos{};
    /// Won and lying at the drop point, each waiting for its tap.
    std::array<bool, PrizeCount> DallDropped{};
    /// Object 0 holds the coin back until it is tapped.
    bool ItemWaits = false;
    std::vector<Capsule> Capsules;

    // The arrow code, read at each grab.
    SequenceLock Trane;

    // The back lock: a keypad box on door 3's latch.
    Slider CraneDoorLock;
    Slider Lock;
    std::array<Slider, 9> Button;
    std::array<bool, 9> ButtonClick{};
    std::array<Object*, 9> KeyLight;
    SequenceLock LockCode;
    bool LockOpenAnim = false;
    bool DoorLockSoundCall = false;

    // The four bulb boards, each showing one bulb of nine lit, all of them, or none.
    std::array<ShowOneOf, 4> CraneLockHint;
    std::array<Object*, 4> HintBoard;
    float HintCount = 0;
    static constexpr int Unknown = -2;
    /// What the boards show, as SetLight takes it.
    int LitBulb = Unknown;

    PuzzleView CraneView;
    PuzzleView LockView;
};

}  // namespace Pellmire
