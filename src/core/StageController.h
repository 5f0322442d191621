// What every stage's controller shares: the five objects and their restore, the gates, the rays of taps, presses and
// moves, puzzle views and scripted shots. A stage's class binds its parts and makes its views as it is constructed,
// and adds its rules in Restore, OnTap (and OnPress, OnMove) and Animate.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "core/CameraPose.h"
#include "core/GameManager.h"
#include "core/PuzzleView.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"

namespace Pellmire {

class StageController : public Behaviour {
public:
    /// A stage has at most this many puzzle views.
    static constexpr std::size_t MaxViews = 4;

    /// The room stands at its placement, with every part where its file put it.
    StageController(Object& room, int stage);

    void Update() final;

    /// Puts the room as the record has it, or back to its start if ReStartGame is set. A lesson always starts over.
    void Initialization();
    /// The exit button of a puzzle view: leaves the open view. A stage that undoes an attempt on leaving adds it here.
    virtual void PuzzleOut();
    /// The tutorial's Next button.
    virtual void TutorialNext() {}
    /// For the stages whose view is opened by the core's own tap on the object that carries the controller.
    virtual void TouchedByCore() {}

    /// The states in which a stage takes taps and moves its parts, unless it narrows them.
    static bool TakesTapsIn(CurrentState state);

    bool ReStartGame = false;
    /// Which objects were found when the room was last restored.
    std::array<bool, ItemCount> GetHiddenItem{};
    std::array<Object*, ItemCount> HiddenItem{};
    /// Where each lies while it is unfound, in its parent.
    std::array<Vector3, ItemCount> HiddenItemPos{};
    /// Asks for Initialization in the next step.
    bool InitializationStage = false;

protected:
    /// Poses the mechanisms to match GetHiddenItem, parents before their children. No routine is waiting by then,
    /// no shot is held, and every view is closed and not cleared.
    virtual void Restore() = 0;
    /// Runs in every step, whatever the state and the fingers.
    virtual void EveryStep() {}
    /// Taps and animation happen only in these states: by default in play, in a view and during a shot.
    virtual bool WorksIn(CurrentState state) const { return TakesTapsIn(state); }
    /// A finger was lifted from this object. In play the core's own tap, later in the step, sees what this one saw.
    virtual void OnTap(Object& hit) = 0;
    /// A finger went down on this object.
    virtual void OnPress(Object& /*hit*/) {}
    /// Whether a finger is on the screen: its tap, counted when it lifts, may be meant for what is shown now.
    bool FingerIsDown() const;
    /// The finger was lifted, after OnTap if it was lifted from an object: also over nothing at all, so that what it
    /// held is let go wherever it came up.
    virtual void OnLift() {}
    /// A finger moved over this object. Only for a stage that sets FollowsMoves, since it costs a ray a step.
    virtual void OnMove(Object& /*hit*/) {}
    /// Moves the parts by one step: in every step that passes the gates, whether or not a finger did anything. They
    /// hold still while one finger drags the room.
    virtual void Animate() {}

    /// The part that the finger went down on, while the finger is still down; else null.
    const Object* Held() const { return held_; }
    /// Whether OnMove is called.
    bool FollowsMoves = false;

    /// A scripted shot; it is held back until the camera is free.
    static void Reveal(const CameraPose& shot);

    /// Reports the find of an object that is tapped where the core casts no ray.
    void Collect(int slot);
    /// Whether the object is found by now.
    bool IsFound(int slot) const;

    Object& Part(std::string_view path) const { return room_.Child(path); }
    /// The parts "<prefix>0", "<prefix>1" and so on: what `make` makes of each, or else pointers to them.
    template <std::size_t Count, class Make>
    auto Parts(const std::string& prefix, const Make& make) const {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return std::array{make(Part(prefix + std::to_string(Index)))...};
        }(std::make_index_sequence<Count>());
    }
    template <std::size_t Count>
    std::array<Object*, Count> Parts(const std::string& prefix) const {
        return Parts<Count>(prefix, [](Object& part) { return &part; });
    }

private:
    friend class PuzzleView;

    void HandleTouch();
    Object* CastFrom(const Touch& touch) const;

    Object& room_;
    int stage_;
    std::vector<PuzzleView*> views_;
    PuzzleView* openView_ = nullptr;
    const Object* held_ = nullptr;
};

}  // namespace Pellmire
