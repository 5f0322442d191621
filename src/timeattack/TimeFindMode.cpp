/*
 * Runs a time-attack round from set-up to clear. Setting resets the state, starts the count-down
 * and draws distinct object numbers; ArrangementItem puts one object on each spot and then has ten
 * spots drawn as targets. Update goes by flags: the count-down runs until CountOn, the clock and
 * strip wait for CheckAnimation, _GameOver leaves only the refill, and _GameClear stops them all.
 * Taps arrive through _TimeFindCheck and count only for the target at NowScore. GameOut cancels
 * whatever is pending and clears the round.
 */
#include "timeattack/TimeFindMode.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SoundClip.h"
#include "engine/content/Resources.h"
#include "engine/render/Effect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "interface/PanelManager.h"
#include "services/MultiplayManager.h"
#include "timeattack/TimeObject.h"

namespace Pellmire {
namespace {

/// About one full turn in the time of the count-down.
constexpr float SpinDegreesPerSecond = -78;
// A room of 31 spots takes about 1.5 seconds to fill, one of 61 about 3.
constexpr float SecondsPerPlacement = 0.05f;
constexpr float SecondsAfterFind = 1;
constexpr float SecondsBeforeClearPanel = 2;

Object* CurrentRoom() {
    return GameManager::instance->InstanceObject.at(Record().TimeNowStage);
}

// Draws again until the number is not in `taken`, so it would never return if `taken` covered the
// whole range. Callers pass a count as `max` and use the result as an index, so `max` itself must
// not be drawn.
int DrawExcept(Random& random, int min, int max, const std::vector<int>& taken) {
    int drawn = random.Range(min, max);
    while (std::ranges::find(taken, drawn) != taken.end()) drawn = random.Range(min, max);
    return drawn;
}

}  // namespace

void TimeFindMode::Load(const Field& settings) {
    settings.Allow({});
    const Object& root = GetScene().Find("UI Root");
    _PanelManager = &root.Get<PanelManager>();
    UiCamera = &root.Child("ItemCamera");
    BindStrip();

    TimeLabel = &Owner().Child("Time").Get<Sprite>();
    _Time = &Owner().Child("Time/Label").Get<Label>();
    HaveTime = &root.Child("GameoverPanel/Continue/Alarm/Count").Get<Label>();
    TimeUp = &root.Child("Sounds/TimeUp").Get<SoundClip>();
    GameoverClicp = &root.Child("Sounds/GameOver").Get<SoundClip>();
    beep_ = &root.Child("Sounds/CountBeep").Get<SoundClip>();
    countDown_.Bind(Owner().Child("CountStart"), *beep_, root.Child("Sounds/CountStart").Get<SoundClip>());
}

void TimeFindMode::Start() {
    Resources& resources = GetScene().GetResources();
    Object& store = GetScene().Find("TimeObject");
    for (int number = 0; number < TimeObjectCount; ++number) {
        UiTimeItem[number] = &resources.Instantiate("TimeUIObject/" + std::to_string(number), *UiCamera);
        UiTimeItem[number]->SetActive(false);
        TimeItem[number] = &resources.Instantiate("TimeObject/" + std::to_string(number), store);
        TimeItem[number]->SetActive(false);
    }
}

void TimeFindMode::Update() {
    if (!CountOn) {
        CurrentRoom()->Rotate({0, SpinDegreesPerSecond * FrameTime, 0});
        CountOn = countDown_.Step();
        if (CountOn) GameManager::instance->ChangeState(CurrentState::Play);
    }
    // Until CheckAnimation is set the target arrays may hold nulls, which MoveStrip and TurnIcons
    // would dereference. A clear stops the clock here, so TimeScore keeps the time of the last
    // find.
    if (!CheckAnimation || _GameClear) return;
    if (!_GameOver) {
        RunClock();
        MoveStrip();
        TurnIcons();
    } else if (TimeContinueOn) {
        RefillClock();
    }
}

Routine TimeFindMode::Setting(float firstdelay, float delay) {
    // Reset before the first wait, so that StartSetting lays the strip out from the first target
    // even during it.
    NowScore = 0;
    co_await Seconds(firstdelay);

    ResetRun();
    ResetClock();
    CountOn = false;
    co_await Seconds(delay);

    StageObject = CurrentRoom();
    SummonCount = TimeRoomSpotCount(Record().TimeNowStage);
    CreateUnDuplicateRandom(0, TimeObjectCount);
    StartRoutine(ArrangementItem());
}

void TimeFindMode::CreateUnDuplicateRandom(int min, int max) {
    // Fills the list only up to the count, so ResetRun must have emptied it, or the last run's
    // numbers would stay.
    while (std::ssize(SummonList) < SummonCount) {
        SummonList.push_back(DrawExcept(GetScene().GetRandom(), min, max, SummonList));
    }
}

Routine TimeFindMode::ArrangementItem() {
    for (int i = 0; i < SummonCount; ++i) {
        const Object& spot = StageObject->Child("FindObject").Child(i);
        Object& item = *TimeItem[SummonList[i]];
        // The parent comes first, as the local pose is measured from it. The object then turns
        // with the room.
        item.SetParent(*StageObject);
        item.SetLocalPose({spot.LocalPosition(), spot.LocalRotation(), Vector3(1)});
        item.SetActive(true);
        SummonItem.push_back(&item);
        spot.Child("Effect").Get<Effect>().Play();
        co_await Seconds(SecondsPerPlacement);
    }
    CreateUnDuplicateRandomItem(0, SummonCount);
}

void TimeFindMode::CreateUnDuplicateRandomItem(int min, int max) {
    for (int target = 0; target < TargetCount; ++target) {
        // Each target rules out at most two of at least 31 spots, so the draw ends.
        const int spot = DrawExcept(GetScene().GetRandom(), min, max, NowTimeItemList);
        const int number = SummonList[spot];
        // Both numbers go into one list, though only spots are drawn. If spot 4 holds object 20,
        // spots 4 and 20 are both out; after nine targets at most 18 of 31 are, which leaves 13.
        NowTimeItemList.insert(NowTimeItemList.end(), {spot, number});
        NowTimeItem[target] = SummonItem[spot];
        NowUiTimeItem[target] = UiTimeItem[number];
    }
    // Now, or the first icon would be drawn for a frame where it last stood.
    MoveStrip();
    RevealTarget(NowScore);
    // Last, since it lets Update use the arrays filled above.
    CheckAnimation = true;
}

void TimeFindMode::_TimeFindCheck(Object& temp) {
    // Run on this behaviour, so that GameOut can stop it during its wait.
    StartRoutine(TimeFindCheck(temp));
}

Routine TimeFindMode::TimeFindCheck(Object& temp) {
    // A found target stays the current one for a moment, but it is hidden.
    if (_GameOver || &temp != NowTimeItem.at(NowScore) || !temp.IsActive()) co_return;
    TickTarget();
    temp.Get<TimeObject>().ComplateFind();

    // NowScore moves on for the first nine finds and stays at 9 after the tenth, within the arrays
    // of ten.
    if (NowScore < TargetCount - 1) {
        co_await Seconds(SecondsAfterFind);
        RevealTarget(++NowScore);
        co_return;
    }
    _GameClear = true;
    _PanelManager->AwaitResult();
    if (const int next = Record().TimeNowStage + 1; next < TimeRoomCount) Record().TimeStageOpen[next] = true;
    co_await Seconds(SecondsAfterFind);
    GameClear();
}

void TimeFindMode::GameClear() {
    // Started on the panel manager, so this behaviour's StopAllRoutines does not cancel it.
    _PanelManager->StartRoutine(_PanelManager->TimeClear(SecondsBeforeClearPanel, TimeScore));
}

void TimeFindMode::GameOut() {
    // A find, set-up, placement or count-down that is still under way would carry on into the next run.
    StopAllRoutines();
    countDown_.Reset();
    // Keeps Update from turning the room and counting down until Setting clears it again.
    CountOn = true;
    ResetRun();
}

void TimeFindMode::ResetRun() {
    CoverTargets();
    // The list is the record of what was placed, so the objects are hidden before it is cleared.
    for (Object* item : SummonItem) item->SetActive(false);
    SummonItem.clear();
    SummonList.clear();
    NowTimeItemList.clear();
    NowTimeItem.fill(nullptr);
    CheckAnimation = false;
    TimeContinueOn = false;
    _GameOver = false;
    _GameClear = false;
}

}  // namespace Pellmire
