// The test player's game: launching it, letting time pass, and looking at it.
#include "support/Player.h"

#include <cmath>

#include "app/ConfiguredSettings.h"
#include "app/Game.h"
#include "core/InputManager.h"
#include "core/StageManager.h"
#include "engine/audio/Mixer.h"
#include "platform/local/LocalServices.h"
#include "support/ScriptedServices.h"
#include "support/TestSaves.h"

namespace Pellmire {
namespace {

// Indexed by the numeric value of CurrentState, so the order here has to follow the enum; a value
// past the last name makes at() in NameOf throw.
constexpr std::array StateNames{"Menu", "Start",        "Play",         "Pause",    "GameOver",   "Clear",
                                "Ads",  "ChangeToPlay", "ChangeToMenu", "InPuzzle", "CameraMove", "Restart"};

}  // namespace

std::string NameOf(CurrentState state) {
    return StateNames.at(static_cast<std::size_t>(state));
}

SaveData ReturningRecord() {
    SaveData record;
    record.FirstGame = true;
    record.CanHintOn = true;
    return record;
}

SaveData OpenRecord() {
    SaveData record = ReturningRecord();
    record.ChapterOpen.fill(true);
    record.StageOpen.fill(true);
    record.TimeStageOpen.fill(true);
    return record;
}

SaveData RecordWithFinds(int stage, const std::string& finds) {
    SaveData record = OpenRecord();
    record.StageScore[stage] = finds;
    return record;
}

// The save is stored here and not in Launch, so a relaunch starts from what the device holds by
// then, not from options_.Save again.
Player::Player(PlayerOptions options)
    : Settings(ConfiguredSettings()), Files(ASSETS_FOLDER), options_(std::move(options)) {
    if (options_.Save) StoreSave(Device, *options_.Save);
    Launch();
}

Player::~Player() = default;

void Player::Relaunch() {
    game_->Quit();
    Launch();
}

// The old game is destroyed without Quit, so nothing is saved on the way out.
void Player::KillAndRelaunch() {
    Launch();
}

// The old game goes first, because it was built on the platform of the clients that are replaced
// below. Device outlives both, which is what carries the record over. A quit request left by the
// last run is cleared for the new one.
void Player::Launch() {
    game_.reset();
    Device.QuitRequested = false;
    if (options_.Scripted) {
        scripted_ = std::make_unique<ScriptedServices>(Device, Settings);
    } else {
        local_ = std::make_unique<LocalServices>(Device, Settings);
    }
    // game_ is still null here, so Prepare can't use whatever goes through it, such as Step, Ui or
    // GetScene.
    if (options_.Prepare) options_.Prepare(*this);

    game_ =
        std::make_unique<Game>(GetPlatform(), Files, Screen{std::round(Screen::Width * options_.Ratio)}, options_.Seed);
    // Each launch makes a new game, so the hook is set again each time. Sounds itself is not
    // cleared and runs on across launches.
    game_->GetMixer().OnPlay = [this](const std::string& sound) { Sounds.push_back(sound); };
    if (!options_.WaitForIntro) return;
    WaitUntil([this] { return !Ui("IntroPanel").IsShown(); }, "the intro to end");
    // The menu starts up, or starts the tutorial, in the step after it is shown.
    Step();
}

void Player::Step(const Input& input) {
    if (BeforeStep) BeforeStep();
    game_->Step(input);
    if (AfterStep) AfterStep();
}

// Rounded to the nearest whole step, so zero, or less than half a frame, lets no time pass.
void Player::Wait(float seconds) {
    for (long step = std::lround(seconds / FrameTime); step > 0; --step) Step();
}

// The condition is tested before the first step, so one that holds already costs no time. With
// time for three steps it is tested four times, the last after the third step, and only then does
// the wait fail. One test per step also lets conditions compare a value with that of the step
// before.
void Player::WaitUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
    for (long stepsLeft = std::lround(seconds / FrameTime); !condition(); --stepsLeft) {
        if (stepsLeft <= 0) Fail("waited in vain for " + what);
        Step();
    }
}

void Player::WaitFor(CurrentState state, float seconds) {
    WaitUntil([&] { return State() == state; }, "the state " + NameOf(state), seconds);
}

void Player::WaitForRest() {
    const InputManager& input = *InputManager::instance;
    std::optional<CameraPose> last;
    const auto isAtRest = [&] {
        // The pose is remembered at every test, whatever the state. The first test has nothing to
        // compare with and fails, so at least one step always passes.
        const bool still = std::exchange(last, Rig()) == Rig();
        const bool free = State() == CurrentState::Play && input.CanTouch && !input.HasHeldShot();
        return still && (free || State() == CurrentState::InPuzzle) && !input.CameraInPuzzle && !input.CameraOutPuzzle;
    };
    WaitUntil(isAtRest, "the camera to come to rest");
}

CameraPose Player::Rig() const {
    return InputManager::instance->CurrentPose();
}

SaveData Player::Stored() {
    return StoredSave(Device);
}

Scene& Player::GetScene() {
    return game_->GetScene();
}

Mixer& Player::GetMixer() {
    return game_->GetMixer();
}

Object& Player::Room() {
    Object* room = Ui("GamePanel/Time").IsShown() ? GameManager::instance->InstanceObject.at(Record().TimeNowStage)
                                                  : StageManager::instance->InstanceObject.at(Record().NowStage);
    if (!room || !room->IsShown()) Fail("no room is shown");
    return *room;
}

Object& Player::Item(int slot) {
    return *StageManager::instance->TouchHiddenObject.at(slot);
}

LocalServices& Player::Local() {
    if (!local_) throw PlayerError("this player has scripted clients");
    return *local_;
}

ScriptedServices& Player::Scripted() {
    if (!scripted_) throw PlayerError("this player has the local clients");
    return *scripted_;
}

// Launch fills only one of the two pointers, by options_.Scripted, so the other client is there
// when local_ is null.
Platform& Player::GetPlatform() {
    return local_ ? local_->GetPlatform() : scripted_->GetPlatform();
}

void Player::Fail(const std::string& what) const {
    throw PlayerError(what + " (state " + NameOf(State()) + ", " +
                      std::to_string(std::lround(game_->GetScene().Time())) + " s after the launch)");
}

}  // namespace Pellmire
