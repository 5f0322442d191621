// The portable CD player on the shop counter, played in the room. The battery goes into the tray that slides out of
// its side, and the closed tray powers it. Its buttons then stop, play, rewind, fast-forward and open the lid: under
// the lid lies a CD (object 1), and the CD on the counter can be put in its place. Playing sends notes up out of the
// player; rewinding or fast-forwarding scrolls a star across its screen (object 3).
#pragma once

#include <array>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/Teleport.h"

namespace Pellmire {

class Puzzle4CDPlayer : public StageController {
public:
    Puzzle4CDPlayer(Object& room, int stage);

    /// What the player does: no power, or the button last pressed.
    enum Mode { NoPower = -1, Stop = 0, Play = 1, Rewind = 2, FastForward = 3, LidOpen = 4 };
    /// What the player holds.
    enum Disc { FirstCD = 0, NoCD = 1, SecondCD = 2 };

private:
    static constexpr int ButtonCount = 5, TextCount = 7;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    /// The battery vanishes from the counter and turns up in the open tray, which then carries it.
    Sequence BatteryIntoTray();
    /// The CD from the counter vanishes and turns up in the player.
    Sequence CdIntoPlayer();
    void ShowMode();
    /// The disc in the player, if any, turns at this rate.
    void Spin(float degreesPerSecond);
    /// The note of the disc in the player rises and grows; the next one follows when it has grown big enough.
    void RiseNote();
    /// The signs off the screen, the star too unless the player winds, and the notes unless it plays.
    void HideScreen();

    Object& Room;
    // The tray slides out of the player's side; out means no power.
    Slider BatterySlot;
    Teleport BatteryJump;
    /// Where the battery rests on the counter, as built.
    Pose BatteryOrigin;
    Sequence BatteryChain;
    /// 0 on the counter, 1 and 2 on its way, 3 in the tray.
    int BatteryMoved = 0;

    std::array<Object*, ButtonCount> Button;
    Hinge Cap;
    /// The lid counts as open from the moment it starts to open until it is back within a degree of shut.
    bool OpenCap = false;
    /// [0] the CD that starts in the player (object 1), [1] the one on the counter.
    std::array<Object*, 2> PlayCD;
    /// Where each was built: [0] is the place in the player.
    std::array<Pose, 2> PlayCDPose;
    Teleport CdJump;
    Sequence CdChain;
    /// 0 not started, 1 and 2 on its way, 3 in the player.
    int PlayCD1InCaPlayer = 0;
    Disc InCDType = FirstCD;
    bool CdPlayerPowerOn = false;
    Mode PlayType = NoPower;

    /// [0] the stop sign, [1] the play sign, [2] the star that scrolls (object 3).
    std::array<Object*, 3> PlayLabel;
    /// The star has been tapped: it is neither shown nor moved any more.
    bool HiddenObjClick = false;
    /// The notes that rise: 0 to 4 are the counter CD's, 5 and 6 the first CD's.
    std::array<Object*, TextCount> PlayText;
    /// Where a note starts, as built.
    Vector3 NoteStart;
    /// The note rising: 0 to 4 for the counter CD; 0 and 1 stand for notes 5 and 6 of the first.
    int PlayMusicType = 0;
};

}  // namespace Pellmire
