// The hint panel by touch, on stage 3: its last object has a hint of two pages, the others of one.
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hints/HintManager.h"
#include "interface/Languages.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

constexpr int Stage = 3;
constexpr int Spanish = 5;

// Each test starts inside stage 3 with two hints, just enough for both pages of the last object.
// The options come from a static function because they are needed while the player member is being
// built, before the constructor's body enters the stage.
class HintPanel : public testing::Test {
protected:
    static PlayerOptions Options() {
        PlayerOptions options;
        options.Save->Language = Spanish;
        options.Save->HaveHint = 2;
        return options;
    }

    HintPanel() { player.EnterStage(Stage); }

    Object& Part(const std::string& name) { return player.Ui("GamePanel/Hidden/HintPanel").Child(name); }
    void Press(const std::string& name) { player.Press("GamePanel/Hidden/HintPanel/" + name); }
    void Open(int slot) { player.Press("GamePanel/Hidden/Item/" + std::to_string(slot)); }
    bool IsOpen() { return player.Ui("GamePanel/Hidden/HintPanel").IsShown(); }

    /// The names of the changing parts that are shown.
    std::string Showing() {
        // The names come out in the order of this list, so expected strings must keep to it.
        std::string names;
        for (const char* name : {"Befour", "Hint", "NoHint", "HintButton", "After", "1", "2"}) {
            if (Part(name).IsShown()) names += (names.empty() ? "" : " ") + std::string(name);
        }
        return names;
    }

    // The marker of the open page is opaque and the other half transparent. Taking the other as 1
    // - page works for pages 0 and 1 only, so this suits an object with two pages or the first
    // page of one.
    void ExpectPage(int slot, int page) {
        EXPECT_EQ(Part("Hint").Get<Label>().Text(),
                  HintPageText(player.GetScene().GetResources(), Languages[Spanish], Stage, slot, page));
        EXPECT_EQ(Part(std::to_string(page)).Get<Sprite>().Tint.a, 1);
        EXPECT_EQ(Part(std::to_string(1 - page)).Get<Sprite>().Tint.a, 0.5f);
        for (int other = 0; other < ItemCount; ++other) {
            EXPECT_EQ(Part("NowHint").Child(other).IsShown(), other == slot);
        }
    }

    Player player{Options()};
};

TEST_F(HintPanel, PagesAreBoughtInOrderAndStayBought) {
    Open(4);
    EXPECT_EQ(Showing(), "NoHint HintButton 1");
    EXPECT_EQ(Part("HintButton/Label").Get<Label>().Text(), "Pista");
    Press("HintButton");
    // The way to the second page appears once the first is bought, which is what keeps the
    // purchases in order.
    EXPECT_EQ(Showing(), "Hint After 1");
    ExpectPage(4, 0);

    Press("After");
    EXPECT_EQ(Showing(), "Befour NoHint HintButton 1");
    EXPECT_EQ(Part("HintButton/Alarm/HintCount").Get<Label>().Text(), "1");
    Press("HintButton");
    EXPECT_EQ(Showing(), "Befour Hint 1");
    Press("Befour");
    ExpectPage(4, 0);
    Press("After");

    // A slot keeps its page for as long as the stage is played.
    Press("Close");
    Open(0);
    // With a single page there is neither a second marker nor a button to turn to it.
    EXPECT_EQ(Showing(), "NoHint HintButton");
    Press("Close");
    Open(4);
    ExpectPage(4, 1);

    player.LoseFocus();
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_FALSE(IsOpen());
    Open(4);
    ExpectPage(4, 0);
    // Two hints less two pages is 0; opening a bought page again after re-entering the stage costs
    // nothing.
    EXPECT_EQ(Record().HaveHint, 0);
    EXPECT_EQ(player.Ui("MenuPanel/Hint/Label").Get<Label>().Text(), "0");
}

TEST_F(HintPanel, ASpentHintIsStoredTogetherWithItsPage) {
    Open(1);
    Press("HintButton");
    // The save is read right after the purchase. If only the count were stored, the player would
    // lose a hint for nothing; if only the page, it would be free.
    const SaveData stored = player.Stored();
    EXPECT_EQ(stored.HaveHint, 1);
    EXPECT_EQ(stored.GetHint[Stage][1], std::vector{true});
}

TEST_F(HintPanel, WithNoHintLeftAnAdvertisementEarnsOne) {
    Record().HaveHint = 0;
    Open(2);
    // With the count at 0 the button leads to the shop; the count must not drop below zero and the
    // page must stay locked.
    Press("HintButton");
    EXPECT_TRUE(player.Ui("ShopPanel").IsShown());
    EXPECT_EQ(Record().HaveHint, 0);
    EXPECT_FALSE(Record().GetHint[Stage][2][0]);

    player.Press("ShopPanel/1/Ads/0");
    player.WatchAdvertisement();
    player.Press("ShopPanel/Get0");
    player.Press("ShopPanel/Close");
    EXPECT_EQ(Part("HintButton/Alarm/HintCount").Get<Label>().Text(), "1");
    Press("HintButton");
    ExpectPage(2, 0);
}

TEST_F(HintPanel, BackClosesItSilentlyAndItStaysShutWhileHintsAreOff) {
    Open(0);
    // Earlier sounds are dropped, so the final check covers both the back key and the refused tap.
    player.Sounds.clear();
    player.Back();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(player.State(), CurrentState::Play);

    Record().CanHintOn = false;
    Open(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(player.Sounds.empty());
}

}  // namespace
}  // namespace Pellmire
