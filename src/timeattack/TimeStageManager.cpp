/*
 * Lets the player browse the time-attack rooms and start a run in one. NowStage is the choice, and
 * it is copied to the record's TimeNowStage, from which the run takes its room. Rooms are made at
 * their first visit, kept, and shared with GameManager's array. ChangeStage only sets the choice
 * and readies the room; Update then fades the names, slides the rooms and turns the buttons on
 * once the chosen room stands in the middle. NextStage puts the following room there at once.
 */
#include "timeattack/TimeStageManager.h"

#include "core/GameManager.h"
#include "core/SoundClip.h"
#include "core/StageCatalogue.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "interface/PanelManager.h"
#include "interface/TextManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

/// How far to the side a room is out of sight, and how fast it gets there; in world units.
constexpr float SideDistance = 100;
// A room covers the 100 units in half a second, the same time that a name takes to fade.
constexpr float SlideSpeed = 200;
constexpr float NameFadePerSecond = 2;

/// Neither the room nor the run may be changed once a run has begun.
bool InMenu() {
    return GameManager::instance->_CurrentState == CurrentState::Menu;
}

// Rooms count from 0 here, so the first gives "TimeStage0Enter".
std::string EnterEvent(int room) {
    return "TimeStage" + std::to_string(room) + "Enter";
}

}  // namespace

void TimeStageManager::Load(const Field& settings) {
    settings.Allow({});
    const Object& root = GetScene().Find("UI Root");
    _PanelManager = &root.Get<PanelManager>();
    _TextManager = &root.Get<TextManager>();
    ButtonSound = &root.Child("Sounds/Button").Get<SoundClip>();
    roomsParent_ = &GetScene().Find("TimeObject");

    StageClosePanel = &Owner().Child("../Lock");
    StartButton = &Owner().Child("../Start").Get<Button>();
    RankButton = &Owner().Child("Rank").Get<Button>();
    LeftButton = &Owner().Child("Left");
    RightButton = &Owner().Child("Right");
    for (int room = 0; room < MaxStage; ++room) StageName[room] = &Owner().Child(room).Get<Label>();
}

void TimeStageManager::Start() {
    NowStage = Record().TimeNowStage;
    // The current room must exist before the first Update, since OfferRoom uses it without a null
    // check.
    InstantiateObject(NowStage, true);
    ButtonSetting();
    SettingMenuBestScore();
}

void TimeStageManager::OnEnable() {
    // TimeRoomPlacement gives the first room's light for any room, so it does not matter here
    // whether NowStage has been read from the record yet.
    GetScene().Find("Directional Light").SetLocalEulerAngles(TimeRoomPlacement(NowStage).LightAngles);
}

void TimeStageManager::Update() {
    FadeNames();
    SlideRooms();
    // After the slide, so that the buttons come on in the very frame in which the room arrives.
    OfferRoom();
}

void TimeStageManager::FadeNames() {
    for (int room = 0; room < MaxStage; ++room) {
        StageAlpha[room] = MoveTowards(StageAlpha[room], room == NowStage ? 1.0f : 0.0f, NameFadePerSecond * FrameTime);
        StageName[room]->Tint = {1, 1, 1, StageAlpha[room]};
    }
}

void TimeStageManager::SlideRooms() {
    for (int room = 0; room < MaxStage; ++room) {
        Object* object = InstanceObject[room];
        if (!object) continue;
        // Going from room 3 to 4, room 3 now counts as left and heads for -100, while room 4 comes
        // in from 100 to 0.
        const float side = room < NowStage ? -SideDistance : SideDistance;
        const Vector3 target(room == NowStage ? 0 : side, 0, 0);
        if (object->LocalPosition() != target) {
            object->SetLocalPosition(MoveTowards(object->LocalPosition(), target, SlideSpeed * FrameTime));
        }
        // The current room's `side` is 100 as well, where a new room starts, so it is excluded by
        // number.
        if (object->LocalPosition().x == side && room != NowStage) object->SetActive(false);
    }
}

/// Start and Rank are on only for an open room that stands in the middle.
void TimeStageManager::OfferRoom() {
    if (InstanceObject[NowStage]->LocalPosition() != Vector3(0)) {
        // While CanTouchButton is false, a room in the middle changes nothing, and the buttons
        // stay as DonotTouchStart left them.
        EnableButtons(false);
    } else if (CanTouchButton) {
        CheckOpenStage(Record().TimeStageOpen[NowStage]);
    }
}

void TimeStageManager::CheckOpenStage(bool check) {
    StageClosePanel->SetActive(!check);
    EnableButtons(check);
}

void TimeStageManager::EnableButtons(bool enabled) {
    StartButton->Enabled = enabled;
    RankButton->Enabled = enabled;
}

void TimeStageManager::InstantiateObject(int nowstage, bool spwanright) {
    // A room seen before is used again from where it last stood, so `spwanright` matters only for
    // a new one.
    if (InstanceObject[nowstage]) return;
    const Pose place = TimeRoomPlacement(nowstage).Room;
    Object& room = GetScene().GetResources().Instantiate("Time/" + std::to_string(nowstage), *roomsParent_, place);
    // Cuts by length alone, so the name must end in CopySuffix.
    room.SetName(room.Name().substr(0, room.Name().size() - Resources::CopySuffix.size()));
    room.SetPosition(place.Position + Vector3(spwanright ? SideDistance : -SideDistance, 0, 0));
    InstanceObject[nowstage] = &room;
    // The run finds its room through this second array, so both must be filled together.
    GameManager::instance->InstanceObject[nowstage] = &room;
}

void TimeStageManager::ButtonSetting() {
    LeftButton->SetActive(NowStage > 0);
    RightButton->SetActive(NowStage < MaxStage - 1);
}

void TimeStageManager::SettingMenuBestScore() {
    const std::string& best = Record().TimeStageScore[NowStage];
    _TextManager->BestScoreSetting(best, !best.empty());
}

void TimeStageManager::ChangeStage(const std::string& temp) {
    // Anything but "Left" counts as right.
    const bool toRight = temp != "Left";
    const int next = NowStage + (toRight ? 1 : -1);
    // Checked before anything changes, so a refused tap leaves the choice as it was. A tap during
    // a slide is accepted, and the rooms turn towards their new places from where they are.
    if (!InMenu() || next < 0 || next >= MaxStage) return;
    NowStage = next;
    InstantiateObject(NowStage, toRight);
    SettingMenuBestScore();
    // Shows the lock and turns the buttons off for the slide, even for an open room. OfferRoom
    // sets both by the record on arrival.
    CheckOpenStage(false);
    // SlideRooms switched the room off if it had been parked at the side.
    InstanceObject[NowStage]->SetActive(true);
    ButtonSound->SoundOn();
    Record().TimeNowStage = NowStage;
    ButtonSetting();
}

void TimeStageManager::NextStage() {
    if (NowStage == MaxStage - 1) return;
    ++NowStage;
    _PanelManager->AddAnalyticsLogEvent(EnterEvent(NowStage));
    Record().TimeNowStage = NowStage;
    InstantiateObject(NowStage, true);
    for (int room = 0; room < MaxStage; ++room) {
        if (InstanceObject[room]) InstanceObject[room]->SetActive(room == NowStage);
    }
    // A new room is made 100 units to the right and an old one may be parked there, so it is moved
    // to the middle without a slide.
    InstanceObject[NowStage]->SetPosition(Vector3(0));
    ButtonSetting();
}

void TimeStageManager::StartStage() {
    if (!InMenu()) return;
    _PanelManager->AddAnalyticsLogEvent(EnterEvent(NowStage));
    ButtonSound->SoundOn();
    // Leaving the Menu state makes InMenu refuse a second start or a change of room.
    GameManager::instance->ChangeState(CurrentState::Start);
    _PanelManager->GameStart(static_cast<int>(GameType::TimeFind));
}

void TimeStageManager::ResetStageRotate() {
    for (int room = 0; room < MaxStage; ++room) {
        // Undoes the turning that the room gets during a run's count-down.
        if (InstanceObject[room]) InstanceObject[room]->SetLocalRotation(TimeRoomPlacement(room).Room.Rotation);
    }
}

Routine TimeStageManager::DonotTouchStart() {
    // Without this flag, the next Update would turn the buttons on again for an open room in the
    // middle.
    CanTouchButton = false;
    EnableButtons(false);
    co_await Seconds(1);
    CanTouchButton = true;
    OfferRoom();
}

}  // namespace Pellmire
