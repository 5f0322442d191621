// What every stage's controller shares: the five objects and their restore, the gates, the tap ray, puzzle views and
// scripted shots. A stage's class binds its parts as it is constructed, and adds its rules in Restore, OnTap and
// Animate.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "core/CameraPose.h"
#include "core/GameManager.h"
#include "engine/scene/Object.h"

namespace Pellmire {

class StageController : public Behaviour {
public:
    /// The room stands at its placement, with every part where its file put it.
    StageController(Object& room, int stage);

    void Update() final;

    /// Puts the room as the record has it, or back to its start if ReStartGame is set. A lesson always starts over.
    void Initialization();
    /// The exit button of a puzzle view.
    virtual void PuzzleOut() {}
    /// The tutorial's Next button.
    virtual void TutorialNext() {}
    /// For the stages whose view is opened by the core's own tap on the object that carries the controller.
    virtual void TouchedByCore() {}

    bool ReStartGame = false;
    /// Which objects were found when the room was last restored.
    std::array<bool, ItemCount> GetHiddenItem{};
    std::array<Object*, ItemCount> HiddenItem{};
    /// Where each lies while it is unfound, in its parent.
    std::array<Vector3, ItemCount> HiddenItemPos{};
    /// Asks for Initialization in the next step.
    bool InitializationStage = false;

protected:
    /// Poses the mechanisms to match GetHiddenItem, parents before their children. No routine is waiting by then.
    virtual void Restore() = 0;
    /// Runs in every step, whatever the state and the fingers.
    virtual void EveryStep() {}
    /// Taps and animation happen only in these states: by default in play, in a view and during a shot.
    virtual bool WorksIn(CurrentState state) const;
    /// A finger was lifted from this object.
    virtual void OnTap(Object& hit) = 0;
    /// Moves the parts by one step. They hold still while one finger drags.
    virtual void Animate() {}

    /// Flies into a view. Refused while the camera is flying out of one, or is in a different one.
    [[nodiscard]] bool EnterView(const CameraPose& view);
    /// Flies out again. Refused while the camera is still flying in.
    [[nodiscard]] bool LeaveView();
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
    /// Returns whether the parts may move in this step.
    bool HandleTouch();

    Object& room_;
    int stage_;
    std::optional<CameraPose> openView_;
};

}  // namespace Pellmire
