// A close-up of a room: the pose that the camera flies to, the part that is tapped to go in, and the parts that take
// taps only while it is open. The camera's rules for views are kept here once: one view is open at a time (unless a
// view is made to open over another), none is entered while the camera flies out of one, and none is left while it
// flies in.
#pragma once

#include <vector>

#include "core/CameraPose.h"
#include "engine/scene/Object.h"

namespace Pellmire {

class StageController;

class PuzzleView {
public:
    struct Setup {
        CameraPose Pose;
        /// Tapped to go in. It takes no taps while the view is open, nor once the view is cleared.
        Object* Entry = nullptr;
        /// They take taps only while the view is open. A view whose parts always take taps leaves this empty.
        std::vector<Object*> Inner;
        /// Seconds from the start of the flight back until the entry takes taps again.
        float EntryDelay = 0;
        /// A view that this one may be entered from, while it is open. Both then stay open, their inner parts take
        /// taps, and the exit leaves them together, flying back to where the player stood before the first.
        const PuzzleView* Over = nullptr;
    };

    /// Made by the stage's controller, as one of its fields; it lives as long as the controller.
    PuzzleView(StageController& stage, Setup setup);
    PuzzleView(const PuzzleView&) = delete;
    PuzzleView& operator=(const PuzzleView&) = delete;

    /// The player is in it, or on the way in.
    bool IsOpen() const { return open_; }
    /// Its puzzle is solved, and it is not entered again.
    bool IsCleared() const { return cleared_; }
    /// Also switches the entry: a cleared view cannot be entered.
    void SetCleared(bool cleared);

    /// Flies in. Refused while the camera flies out of a view, while another view is open (but the one it may open
    /// over), or outside the states in which a stage takes taps; returns whether it went in.
    bool Enter();
    /// Enters it if the tap was on its entry and it is neither open nor cleared.
    bool EnterIfHit(const Object& hit);
    /// Flies out, and out of the view that it was opened over. Refused while the camera is still flying in, and when
    /// the view is not open.
    bool Leave();
    /// Whether a tap on this part counts inside the view: the view is open and the part is one of its inner parts.
    bool Takes(const Object& hit) const;

    /// A view with several poses is given the next one before it is entered.
    CameraPose Pose;
    Object* const Entry;
    const std::vector<Object*> Inner;

private:
    friend class StageController;
    /// Closed and not cleared, as when the room is restored.
    void Reset();
    /// Shuts it, without a flight: its inner parts stop taking taps, and its entry takes them again.
    void Close();
    void SetInnerTouchable(bool touchable) const;
    void SetEntryTouchable(bool touchable) const;

    StageController& stage_;
    float entryDelay_;
    const PuzzleView* over_;
    /// The view that was open when this one was entered over it.
    PuzzleView* under_ = nullptr;
    bool open_ = false;
    bool cleared_ = false;
};

}  // namespace Pellmire
