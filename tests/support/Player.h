// Plays a whole headless game with only what a person has: fingers, the back key and time. It calls no controller and
// moves no camera. Whatever it cannot do throws a PlayerError that says why, so a walkthrough stops at its first fault.
//
//     Player player;
//     player.EnterStage(3);
//     player.Find(0);
//     player.Tap("Box");
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CameraPose.h"
#include "core/GameManager.h"
#include "engine/content/Assets.h"
#include "engine/scene/Scene.h"
#include "services/MultiplayManager.h"
#include "support/TestHost.h"

namespace Pellmire {

class Game;
class LocalServices;
class Mixer;
class ScriptedServices;
class Player;

class PlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string NameOf(CurrentState state);

/// The record of someone who is past the tutorial, and the same with every theme, stage and time room open.
SaveData ReturningRecord();
SaveData OpenRecord();
/// The open record with these of a stage's objects found, as stored: "00101" has found the third and the fifth.
SaveData RecordWithFinds(int stage, const std::string& finds);

struct PlayerOptions {
    /// What is stored on the device before the launch; none for a first launch.
    std::optional<SaveData> Save = OpenRecord();
    /// The screen's height divided by its width.
    float Ratio = 19.5f / 9;
    std::uint64_t Seed = 1;
    /// Service clients that the test directs, in place of the local ones.
    bool Scripted = false;
    /// False leaves the game before its first step; else the player waits for the intro to end.
    bool WaitForIntro = true;
    /// Called before each launch, when the host, the settings, the assets and the clients stand.
    std::function<void(Player&)> Prepare;
};

class Player {
public:
    /// How long the player waits for something that ought to happen, in seconds of the game.
    static constexpr float Patience = 15;

    explicit Player(PlayerOptions options = {});
    ~Player();

    /// Quits, which saves, and launches again on the same device.
    void Relaunch();
    /// The same after the program was killed: only what had been saved is left.
    void KillAndRelaunch();

    // Time (Player.cpp).

    void Step(const Input& input = {});
    void Wait(float seconds);
    /// `what` ends the sentence "waited in vain for ...".
    void WaitUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
                   float seconds = Patience);
    void WaitFor(CurrentState state, float seconds = Patience);
    /// Until the room takes taps, in Play or in a view, and the camera stands still.
    void WaitForRest();

    // Fingers and keys (PlayerGestures.cpp). Points are in the pixels of Screen.

    void TapAt(Vector2 point);
    /// One finger, step by step: for held controls and drawn paths.
    void TouchDown(Vector2 point);
    void MoveTo(Vector2 point, int steps = 1);
    void Hold(float seconds);
    void Lift();
    /// Each is made of as many strokes as it takes. A positive pinch spreads the fingers.
    void Turn(float degrees);
    void Pan(Vector2 pixels);
    void Pinch(float pixels);
    void Back();
    void LoseFocus();

    // The room (PlayerAim.cpp). Paths begin at the room that is shown.

    /// Turns, pans and zooms until a spot on the object, 72 pixels across, is clear of all else, and gives its centre.
    /// In a view, or with gestures switched off, it makes do with what it has. It gives a moving thing time to arrive.
    Vector2 Aim(const Object& target);
    Vector2 Aim(const std::string& path) { return Aim(Part(path)); }
    void Tap(const Object& target) { TapAt(Aim(target)); }
    void Tap(const std::string& path) { Tap(Part(path)); }
    /// Taps numbered parts in turn, and waits after each: each of `digits` takes the place of the path's "#".
    void TapEach(const std::string& path, std::string_view digits, float pauseSeconds = 0);
    /// Taps one of the stage's five objects, and waits until the find is in the record.
    void Find(int slot);
    /// Whether a ray can hit any part of the object from any pose that gestures could reach now. Takes no time.
    bool CanReach(const Object& target);
    bool CanReach(const std::string& path) { return CanReach(Part(path)); }

    // The interface (PlayerInterface.cpp). Paths begin at "UI Root".

    /// Waits until the button is at rest and uncovered, and touches it, even if it is disabled.
    void Press(const std::string& path);
    /// Whether it is enabled, and a touch would reach it now.
    bool CanPress(const std::string& path);
    /// Touches the button at once, if it can be pressed.
    void PressIfOffered(const std::string& path);
    /// Pages through the stage menu.
    void GoToTheme(int theme);
    /// From the menu until the item bar is filled, by way of the advertisement if the stage is locked.
    void EnterStage(int stage);
    /// From either menu until the clock runs.
    void EnterTimeRoom(int room);
    /// Closes the local clients' card if there is one, after its reward if it has one.
    void WatchAdvertisement();
    void Pause();
    /// Both go by way of the pause panel, or of whichever panel is up, and wait until the game is at rest again.
    void Restart();
    void Leave();
    /// Presses a puzzle view's exit button, and waits for the flight out.
    void LeaveView();

    // What a test may look at.

    CurrentState State() const { return GameManager::instance->_CurrentState; }
    CameraPose Rig() const;
    /// The current stage's score string.
    std::string Score() const { return Record().StageScore.at(Record().NowStage); }
    /// The record as it is stored on the device.
    SaveData Stored();
    Scene& GetScene();
    Mixer& GetMixer();
    Object& Room();
    Object& Part(const std::string& path) { return Room().Child(path); }
    /// One of the stage's five objects.
    Object& Item(int slot);
    Object& Ui(const std::string& path) { return GetScene().Find("UI Root").Child(path); }
    /// Each throws if the player was made with the other kind of client.
    LocalServices& Local();
    ScriptedServices& Scripted();

    TestHost Device;
    BuildSettings Settings;
    Assets Files;
    /// The name of every sound that has started, oldest first. A test may clear it.
    std::vector<std::string> Sounds;
    /// Aim thinks of far fewer poses, and gives up sooner: for play in which most aims are bound to fail.
    bool Hasty = false;
    /// For whoever watches the play.
    std::function<void()> BeforeStep, AfterStep;

private:
    void Launch();
    Platform& GetPlatform();
    [[noreturn]] void Fail(const std::string& what) const;

    void Stroke(Vector2 from, Vector2 movement);
    Vector2 FreePoint(float lowest, float highest, std::initializer_list<float> columns);
    bool IsClear(Vector2 point);

    void WaitForOpenScreen();
    std::optional<Vector2> SpotFromHere(const Object& target);
    std::optional<CameraPose> PlanPose(const Object& target);
    std::vector<CameraPose> ReachablePoses(Vector3 subject) const;
    void SteerTo(const CameraPose& pose);
    void PanTo(Vector3 pivot);

    std::optional<Vector2> PointOn(const Object& button);
    void WaitForMenu();

    PlayerOptions options_;
    std::unique_ptr<LocalServices> local_;
    std::unique_ptr<ScriptedServices> scripted_;
    std::unique_ptr<Game> game_;
    Vector2 finger_{0};
};

}  // namespace Pellmire
