#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage27.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Stage = 27;
constexpr int Stop = 0, Play = 1, Rewind = 2, FastForward = 3, Open = 4;

class Stage27CdPlayer : public testing::Test {
protected:
    explicit Stage27CdPlayer(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
        lidShut = player.Part("Cap").Rotation();
    }

    /// The battery, wherever it lies.
    Object& Battery() { return player.Part(player.Room().TryChild("Battery") ? "Battery" : "BatterySlot/Battery"); }
    bool InTray() { return Battery().IsWithin(player.Part("BatterySlot")); }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    void Press(int button, float waitSeconds = 0.2f) { Stage27::Press(player, button, waitSeconds); }
    float LidAngle() { return Angle(lidShut, player.Part("Cap").Rotation()); }
    /// The notes that show, by number.
    std::string Notes() {
        std::string shown;
        for (int text = 0; text < 7; ++text) {
            if (Shows("Text" + std::to_string(text))) shown += static_cast<char>('0' + text);
        }
        return shown;
    }
    /// Which note shows, each time the one showing changes, over the seconds.
    std::string NotesOver(float seconds) {
        std::string seen;
        for (float waited = 0; waited < seconds; waited += 0.5f) {
            player.Wait(0.5f);
            const std::string now = Notes();
            EXPECT_LE(now.size(), 1u) << "at once: " << now;
            if (!now.empty() && (seen.empty() || seen.back() != now[0])) seen += now;
        }
        return seen;
    }

    Player player;
    Quaternion lidShut;
};

TEST_F(Stage27CdPlayer, WithoutTheBatteryNoButtonReactsAndOpeningTheTrayCutsThePower) {
    for (int button = 0; button < 5; ++button) Press(button);
    player.Wait(1);
    EXPECT_FALSE(Shows("Screen/TextStop"));
    EXPECT_LT(LidAngle(), 1);
    // The battery lies still while the tray is in.
    player.Tap("Battery");
    player.Wait(2.2f);
    EXPECT_TRUE(Battery().IsActive());
    EXPECT_FALSE(InTray());

    Stage27::PowerUp(player);
    EXPECT_TRUE(InTray());
    EXPECT_TRUE(Shows("Screen/TextStop"));
    Press(Play);
    EXPECT_TRUE(Shows("Screen/TExtPlay"));
    player.Tap("BatterySlot");
    player.Wait(0.3f);
    EXPECT_FALSE(Shows("Screen/TExtPlay"));
    EXPECT_EQ(Notes(), "");
    player.Sounds.clear();
    Press(Open, 1);
    EXPECT_THAT(player.Sounds, IsEmpty());
    EXPECT_LT(LidAngle(), 1);
    // The battery rides in the tray, and the closed tray gives power again.
    player.Tap("BatterySlot");
    player.Wait(0.3f);
    EXPECT_TRUE(Shows("Screen/TextStop"));
}

TEST_F(Stage27CdPlayer, PlayAndWindingWaitForTheLidToShut) {
    Stage27::PowerUp(player);
    Press(Open, 1.5f);
    EXPECT_GT(LidAngle(), 100);
    player.Sounds.clear();
    Press(Stop, 0.05f);
    Press(Play, 0.05f);
    EXPECT_THAT(player.Sounds, ElementsAre("cd-button", "cd-button"));
    EXPECT_FALSE(Shows("Screen/TExtPlay"));
    // The lid closes through the far side of a full turn of its own angles, and still ends the wait.
    player.Wait(1.5f);
    EXPECT_LT(LidAngle(), 1);
    Press(Play);
    EXPECT_TRUE(Shows("Screen/TExtPlay"));
    // A tap on the open lid shuts it too.
    Press(Open, 1.5f);
    player.Tap("Cap");
    player.Wait(1.5f);
    EXPECT_LT(LidAngle(), 1);
    Press(Rewind, 0.5f);
    EXPECT_TRUE(Shows("Screen/Star"));
}

TEST_F(Stage27CdPlayer, EachDiscSendsUpItsOwnNotesAndTheEmptyPlayerNone) {
    Stage27::PowerUp(player);
    Press(Play);
    EXPECT_EQ(NotesOver(13), "565");
    Press(Open, 1.5f);
    EXPECT_EQ(Notes(), "");
    // The counter's CD goes in only once the first is out.
    player.Tap("Cd");
    player.Wait(2.5f);
    EXPECT_TRUE(Shows("Cd"));
    EXPECT_NE(player.Part("Cd").Position(), player.Item(1).Position());
    player.Find(1);
    Press(Stop, 1.5f);
    Press(Play);
    EXPECT_TRUE(Shows("Screen/TExtPlay"));
    EXPECT_EQ(NotesOver(7), "");

    Press(Open, 1.5f);
    const Vector3 inPlayer = player.Part("Cd").Position();
    player.Sounds.clear();
    player.Tap("Cd");
    player.Wait(2.5f);
    EXPECT_THAT(player.Sounds, ElementsAre("magic", "magic", "cd-seat"));
    EXPECT_TRUE(Shows("Cd"));
    EXPECT_GT(glm::distance(player.Part("Cd").Position(), inPlayer), 1);
    Press(Stop, 1.5f);
    Press(Play);
    EXPECT_EQ(NotesOver(32), "012340");
}

TEST_F(Stage27CdPlayer, TheStarTurnsBackWhereItIsAndIsGoneOnceFound) {
    Stage27::PowerUp(player);
    const Object& star = player.Part("Screen/Star");
    const float origin = star.LocalPosition().x;
    Press(Rewind, 0.5f);
    // Stop hides it where it stopped; fast forward takes it back from there.
    Press(Stop);
    const float rewound = star.LocalPosition().x;
    EXPECT_GT(rewound, origin);
    player.Wait(0.5f);
    EXPECT_FALSE(Shows("Screen/Star"));
    EXPECT_EQ(star.LocalPosition().x, rewound);
    Press(FastForward, 0.3f);
    EXPECT_LT(star.LocalPosition().x, rewound);
    player.Find(3);
    // Found, it is neither drawn back onto the screen nor shown there again.
    for (const int button : {Rewind, FastForward, Stop, Rewind}) {
        Press(button, 2);
        EXPECT_EQ(star.LocalPosition(), HiddenObject::ParkingPosition);
    }
    EXPECT_FALSE(Shows("Screen/Star"));
}

// A person sees the star, then taps: by the time the finger lifts, the star has run on, nearly a star's width. A tap
// where it was seen still takes it, whichever way it runs.
TEST_F(Stage27CdPlayer, TheRunningStarTakesATapWhereItWasSeenAMomentAgo) {
    const Object& star = player.Part("Screen/Star");
    const Camera& camera = *InputManager::instance->MainCamera;
    for (const int button : {Rewind, FastForward}) {
        SCOPED_TRACE(button);
        player.Restart();
        player.WaitForRest();
        Stage27::PowerUp(player);
        Press(button, 0.1f);
        player.Aim(star);
        // Just past the middle of the screen, where it starts from, so that it runs on without starting over.
        const float way = button == Rewind ? 1 : -1;
        player.WaitUntil([&] { return std::abs(star.LocalPosition().x - 0.005f * way) < 0.002f; }, "the star mid-way");
        const Vector2 seen(camera.WorldToScreenPoint(star.Position()));
        player.Wait(0.9f);
        ASSERT_TRUE(Shows("Screen/Star"));
        player.TapAt(seen);
        player.Wait(0.2f);
        EXPECT_EQ(player.Score().at(3), '1');
    }
}

class Stage27Return : public Stage27CdPlayer {
protected:
    Stage27Return() : Stage27CdPlayer(RecordWithFinds(Stage, "01010")) {}
};

TEST_F(Stage27Return, AFoundStarStaysAwayAndTheCounterCdWaitsOnTheCounter) {
    // With the first CD found the battery is in and the player stands at stop, empty.
    EXPECT_TRUE(Shows("Screen/TextStop"));
    EXPECT_TRUE(InTray());
    const Vector3 onCounter = player.Part("Cd").Position();
    EXPECT_TRUE(Shows("Cd"));
    Press(Rewind, 3);
    EXPECT_FALSE(Shows("Screen/Star"));
    EXPECT_EQ(player.Item(3).LocalPosition(), HiddenObject::ParkingPosition);

    // Left while the counter's CD is on its way, it is back on the counter at the next visit.
    Press(Open, 1.5f);
    player.Tap("Cd");
    player.Wait(0.8f);
    EXPECT_FALSE(Shows("Cd"));
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_TRUE(Shows("Cd"));
    EXPECT_EQ(player.Part("Cd").Position(), onCounter);
    Press(Open, 1.5f);
    player.Tap("Cd");
    player.Wait(2.5f);
    Press(Stop, 1.5f);
    Press(Play, 1);
    EXPECT_EQ(Notes(), "0");
}

}  // namespace
}  // namespace Pellmire
