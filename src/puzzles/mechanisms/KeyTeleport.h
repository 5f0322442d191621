// A key that vanishes in an effect, turns up in front of its lock, slides in and turns: the chain that carries a found
// key to the lock it opens. The camera may be sent to the lock as the key turns up. The key's rest pose is the one that
// the room's file built; the chain holds the poses at the lock.
#pragma once

#include <optional>

#include "core/CameraPose.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/Teleport.h"

namespace Pellmire {

struct KeyTeleport {
    /// The key, its effect, where it rests and where it turns up (Target), all in the key's parent.
    Teleport Jump;
    /// Its world rotation as it turns up.
    Quaternion AtLock;
    /// The local position that it slides to, in its lock.
    Vector3 Home;
    /// See SlideTowards.
    float Speed;
    /// The world rotation of the part that turns, once turned.
    Quaternion Turned;
    /// Where the camera goes as the key turns up, if anywhere.
    std::optional<CameraPose> Shot;
    /// What turns in the lock: the key itself, or a keyhole that holds it.
    Object* Turner = &Jump.Part;
    /// As the room's file built them.
    Quaternion Rest = Jump.Part.Rotation();
    Quaternion TurnerRest = Turner->Rotation();
    /// See SwingTowards; the turn takes this long.
    float TurnRate = 3;
    float TurnSeconds = 1;

    /// The chain on its way, from the tap to the end of the turn.
    Sequence Chain;
    /// The key has turned in its lock, or stands there turned since a restore.
    bool InLock = false;

    /// Waiting for the tap on the key.
    bool IsWaiting() const { return !Chain.IsRunning() && !InLock; }
    bool IsMoving() const { return Chain.IsRunning(); }

    /// The tap on the key: the effect's sound plays and the key begins to vanish. Only while it is waiting.
    void Start();
    /// One step of the chain. True in the step in which the key has turned.
    bool Step();

    /// The key at rest, shown, the turning part as built and the effect out; it waits for its tap again.
    void Reset();
    /// The key turned in its lock at once, shown, with the effect out.
    void SetTurned();

    /// The chain's parts, for a stage that does something of its own between them. Each returns as its part ends.
    /// The key vanishes where it rests, and the effect's sound plays as it ends.
    Wait Vanishing();
    /// It turns up at the lock, and the camera is sent there in its first step.
    Wait TurningUp();
    /// It slides into the lock; its own sound plays as it arrives.
    Wait SlidingIn();
    /// The part that turns turns.
    Wait Turning();

    /// All four parts, one after another.
    Sequence Run();
};

}  // namespace Pellmire
