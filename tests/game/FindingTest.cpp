/*
 * Plays stage 3 through a simulated player and checks how a find travels from the touch to the
 * score string, the check marks, the item bar and the save. A score has one digit per object, 1
 * for found, so a test may seed the save with one, find or tap objects, let time pass and compare
 * the strings. Several tests work in the short gap between a tap and the moment the find is
 * counted, where a second tap, a restart or leaving the stage can come.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/HiddenFindMode.h"
#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "core/StageManager.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

// The score goes into entry 3 because the tests enter stage 3. Digit i belongs to object i, so
// "01011" leaves objects 0 and 2 to be found.
PlayerOptions WithScore(const std::string& score) {
    PlayerOptions options;
    options.Save->StageScore[3] = score;
    return options;
}

HiddenFindMode& Mode(Player& player) {
    return HiddenFindMode::Of(player.GetScene());
}

/// The check marks, written like a score.
std::string CheckMarks(Player& player) {
    std::string marks;
    for (const Object* mark : Mode(player).UiFindItem) marks += mark->IsShown() ? '1' : '0';
    return marks;
}

TEST(Finding, TheFourthFindOffersToSkipAndTheFifthClearsAndSaves) {
    Player player(WithScore("01011"));
    player.EnterStage(3);
    EXPECT_EQ(CheckMarks(player), "01011");
    EXPECT_FALSE(player.Ui("GamePanel/Next").IsShown());

    player.Find(2);
    EXPECT_EQ(player.Score(), "01111");
    EXPECT_EQ(CheckMarks(player), "01111");
    EXPECT_FALSE(player.CanReach(player.Item(2)));
    EXPECT_TRUE(player.CanPress("GamePanel/Next"));
    EXPECT_TRUE(Record().UnlockedAchievements[AchievementFirstObject]);

    player.Find(0);
    // The clear has to begin between 1.4 and 1.6 seconds after the last find.
    player.Wait(1.4f);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Wait(0.2f);
    EXPECT_EQ(player.State(), CurrentState::Clear);
    EXPECT_EQ(player.Stored().StageScore[3], "11111");

    player.Leave();
    EXPECT_EQ(CheckMarks(player), "00000");
    player.EnterStage(3);
    // Three seconds is well past that delay, so a clear left over from the first round would show
    // here.
    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_FALSE(player.Ui("GamePanel/Next").IsShown());
}

TEST(Finding, AStageEnteredWithFourFindsOffersToSkipExceptInAView) {
    Player player(WithScore("11110"));
    player.EnterStage(3);
    player.Wait(0.1f);
    EXPECT_TRUE(player.CanPress("GamePanel/Next"));
    player.Tap("Box/Top");
    EXPECT_FALSE(player.Ui("GamePanel/Next").IsShown());
    player.LeaveView();
    EXPECT_TRUE(player.CanPress("GamePanel/Next"));
}

TEST(Finding, AFourthFindInAViewOffersToSkipOnlyOnceTheViewIsLeft) {
    Player player(WithScore("11100"));
    player.EnterStage(3);
    player.Tap("Box/Top");
    // The touch is sent straight to the object, so the find does not depend on whether the open
    // view lets a tap reach it.
    player.Item(3).Get<HiddenObject>().HiddenObjectTouch();
    player.WaitForRest();
    EXPECT_FALSE(player.Ui("GamePanel/Next").IsShown());
    player.LeaveView();
    EXPECT_TRUE(player.CanPress("GamePanel/Next"));
}

TEST(Finding, AnObjectIsReportedOnceEvenIfItIsTappedTwiceAndHidden) {
    Player player;
    player.EnterStage(3);
    // The spot is worked out once, so that the second tap lands in the same place whatever the
    // first has done to the object.
    const Vector2 spot = player.Aim(player.Item(0));
    player.TapAt(spot);
    player.TapAt(spot);
    player.Item(0).SetActive(false);
    player.Wait(0.2f);
    EXPECT_EQ(player.Score(), "10000");
    EXPECT_EQ(Mode(player)._CheckFind, 1);
    EXPECT_EQ(std::ranges::count(player.Sounds, "find"), 1);
}

TEST(Finding, AFoundObjectStaysAwayUntilARestartPutsItBack) {
    Player player;
    player.EnterStage(3);
    const Vector3 place = player.Item(0).LocalPosition();
    player.Find(0);
    // Moving the found object back by hand shows that its parking place is enforced again on a
    // later step, not just set once.
    player.Item(0).SetLocalPosition(place);
    player.Step();
    EXPECT_EQ(player.Item(0).LocalPosition(), HiddenObject::ParkingPosition);

    player.Restart();
    EXPECT_EQ(player.Score(), "00000");
    EXPECT_EQ(CheckMarks(player), "00000");
    player.Find(0);
}

TEST(Finding, ARestartCancelsAFindThatIsUnderWay) {
    Player player;
    player.EnterStage(3);
    player.Tap(player.Item(0));
    StageManager::instance->ReStartStage();
    // In the tests above 0.2 seconds is enough for a tap to be counted, so a zero score means the
    // find was cancelled and not merely late.
    player.Wait(0.2f);
    EXPECT_EQ(player.Score(), "00000");
    player.Find(0);
}

TEST(Finding, AFindThatIsUnderWayWhenTheStageIsLeftIsSavedAndLeavesNothingBehind) {
    Player player;
    player.EnterStage(3);
    player.Tap(player.Item(1));
    player.Back();
    player.PressIfOffered("PausePanel/MainMenu");
    ASSERT_EQ(player.State(), CurrentState::ChangeToMenu);
    EXPECT_EQ(player.Stored().StageScore[3], "01000");
    player.Wait(0.2f);
    EXPECT_TRUE(Mode(player).HiddenTouchObject.empty()) << "a quick find in the next stage would be looked up here";
}

TEST(Finding, AFindBeforeTheBarIsFilledIsKept) {
    Player player;
    player.GoToTheme(1);
    player.Press("HiddenModeMenu/Stage/1/3");
    player.WaitFor(CurrentState::Play);
    InputManager::instance->SignalTouch(player.Item(1));
    player.Wait(0.2f);
    // This confirms the premise: the find's usual time has passed and the bar still has no models,
    // so the find has to be held until they exist.
    ASSERT_TRUE(Mode(player).Now_HiddenObject.empty());
    player.Wait(1);
    EXPECT_EQ(player.Score(), "01000");
    EXPECT_EQ(CheckMarks(player), "01000");
}

TEST(ItemBar, ModelsAreMadeOnceStandInTheirSlotsAndTurnEveryTenSeconds) {
    Player player;
    player.EnterStage(3);
    player.Leave();
    player.EnterStage(3);
    // Two visits still give five models, not ten.
    EXPECT_EQ(Mode(player)._HiddenObject.size(), 5U);
    const Object& model = *Mode(player).Now_HiddenObject.at(4);
    EXPECT_EQ(model.Name(), "3_4(Clone)");
    EXPECT_LT(glm::distance(Vector2(model.Position()), Vector2(player.Ui("GamePanel/Hidden/Item/4").Position())),
              1e-4f);

    // The waits add up to 4, 12 and 14.5 seconds in the stage. The model faces front at the first
    // two and is past 45 degrees at the third.
    player.Wait(4);
    EXPECT_EQ(model.EulerAngles().y, 0);
    player.Wait(8);
    EXPECT_EQ(model.EulerAngles().y, 0);
    player.Wait(2.5f);
    EXPECT_GT(model.EulerAngles().y, 45);
}

TEST(ItemBar, TheReminderPulsesOnlyUnfoundSlotsAndEndsWithTheStage) {
    Player player(WithScore("01000"));
    player.EnterStage(3);
    const auto scaleOf = [&](int slot) { return Mode(player).UiHiddenItem[slot]->LocalScale().x; };
    // The wait ends in the middle of a pulse, so leaving now interrupts it, and the scale of
    // exactly 1 on the next visit shows that it was put back.
    player.WaitUntil([&] { return scaleOf(0) > 1.05f; }, "the reminder", 35);
    EXPECT_EQ(scaleOf(1), 1);
    player.Leave();
    player.EnterStage(3);
    EXPECT_EQ(scaleOf(0), 1);
}

}  // namespace
}  // namespace Pellmire
