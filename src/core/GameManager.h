// The state that every other component consults before it acts, and the few scene objects that both modes share.
#pragma once

#include <array>
#include <cstdint>

#include "core/SingleInstance.h"
#include "core/Themes.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Pellmire {

enum class CurrentState : std::int32_t {
    Menu = 0,
    /// The camera glides in, or the time-attack count-down runs.
    Start = 1,
    Play = 2,
    Pause = 3,
    GameOver = 4,
    Clear = 5,
    Ads = 6,
    ChangeToPlay = 7,
    ChangeToMenu = 8,
    /// In a puzzle view, or flying into or out of one.
    InPuzzle = 9,
    /// A scripted shot is running.
    CameraMove = 10,
    Restart = 11,
};

enum class CurrentTouch : std::int32_t { Drag = 0, Zoom = 1, Idle = 2 };

class GameManager : public Behaviour {
public:
    static inline GameManager* instance = nullptr;

    void Load(const Field& settings) override;
    void OnQuit() override;

    /// Any state may follow any other.
    void ChangeState(CurrentState state) { _CurrentState = state; }
    void ChangeTouch(CurrentTouch state) { _CurrentTouch = state; }

    /// Plays the find effect and its sound at a place in the world.
    void PlayTouchEffect(Vector3 position) const;

    CurrentState _CurrentState = CurrentState::Menu;
    CurrentTouch _CurrentTouch = CurrentTouch::Idle;
    Object* Back = nullptr;
    Object* TouchEffect = nullptr;
    /// The time-attack rooms that have been made so far.
    std::array<Object*, TimeRoomCount> InstanceObject{};

private:
    SingleInstance<GameManager> single_{instance, this};
};

}  // namespace Pellmire
