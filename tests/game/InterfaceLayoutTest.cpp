/*
 * Measures where parts of the interface end up on the screen. Button areas and sprite pictures are
 * read as rectangles from a running game, then compared with each other and with the screen's
 * edges, in two tests over several screen ratios with a new player for each. The button check
 * converts pixels to interface units, in which the screen is 720 wide, while the checks on drawn
 * pictures stay in pixels. One last test looks at a stage button's picture instead of its place.
 */
#include <gtest/gtest.h>

#include "core/StageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

/// In interface units.
constexpr float Width = 720;
constexpr float SmallestButton = 96;
constexpr float BannerHeight = 60;
/// Touch areas are roomier than what is drawn, so neighbours may share a rim.
constexpr float SharedRim = 4;

/// Every button shown under these panels lies on the screen above the banner, clear of the others, and fits a finger.
void ExpectRoomyButtons(Player& player, std::initializer_list<std::string> panels) {
    const Screen screen = player.GetScene().GetScreen();
    const float units = Width / Screen::Width;
    // The list lasts for one call, so buttons of panels passed together are compared with each
    // other, while panels checked in separate calls may cover one another.
    std::vector<std::pair<std::string, Rect>> earlier;
    const auto check = [&](const Object& object) {
        const auto* button = object.TryGet<Button>();
        if (!button) return;
        SCOPED_TRACE(object.Path());
        const Rect area{button->ScreenRect().Min * units, button->ScreenRect().Max * units};
        EXPECT_TRUE(area.Min.x >= 0 && area.Max.x <= Width);
        EXPECT_TRUE(area.Min.y >= BannerHeight && area.Max.y <= screen.Height * units);
        // The size rule applies to the tall screens: 16:9 is about 1.78 and counts, 1.6 and 4:3 do
        // not. Rounding lets a side of 95.6 pass as 96.
        if (screen.Ratio() > 1.7f) {
            EXPECT_GE(std::round(glm::min(area.Size().x, area.Size().y)), SmallestButton);
        }
        for (const auto& [path, other] : earlier) {
            // This is the size of the overlap on each axis, negative where the areas are apart, so
            // the smaller of the two decides. Areas spanning 0 to 100 and 97 to 200 across, at the
            // same height, share 3 units and pass; sharing 5 both ways would fail.
            const Vector2 shared = glm::min(area.Max, other.Max) - glm::max(area.Min, other.Min);
            EXPECT_LE(glm::min(shared.x, shared.y), SharedRim) << "overlaps " << path;
        }
        earlier.emplace_back(object.Path(), area);
    };
    for (const std::string& panel : panels) player.Ui(panel).ForEachShown(check);
    // A panel without a shown button would otherwise pass with nothing checked.
    EXPECT_FALSE(earlier.empty());
}

TEST(InterfaceLayout, ButtonsAreLargeAndApartAtEveryRatio) {
    const auto setLinks = [](Player& player) {
        player.Settings.PromotionLinks.fill("https://example.org");
        player.Settings.StorePageLink = player.Settings.PrivacyPolicyLink = "https://example.org";
    };
    for (const float ratio : {4.0f / 3, 1.6f, 16.0f / 9, 19.5f / 9, 21.0f / 9}) {
        SCOPED_TRACE(ratio);
        Player player({.Ratio = ratio, .Prepare = setLinks});
        for (int theme = 0; theme < ThemeCount; ++theme) {
            player.GoToTheme(theme);
            player.Wait(1);
            ExpectRoomyButtons(player,
                               {"MenuPanel", "HiddenModeMenu/Theme", "HiddenModeMenu/Stage/" + std::to_string(theme)});
        }
        player.Press("MenuPanel/Language");
        ExpectRoomyButtons(player, {"LanguagePanel"});
        for (const char* dialog : {"OptionPanel", "ShopPanel", "QuestPanel", "PausePanel", "ClearPanel", "PerpectPanel",
                                   "GameoverPanel", "TimePausePanel", "TimeClearPanel", "ExitPanel"}) {
            // Dialogs are switched on directly, without the play that would lead to them, and stay
            // on. That does no harm, since each is measured in a call of its own.
            player.Ui(dialog).SetActive(true);
            ExpectRoomyButtons(player, {dialog});
        }
    }
}

/// What a sprite draws: its own rectangle and its shadow's copy, blur left out, in the pixels of the screen.
Rect Drawn(const Sprite& sprite) {
    Rect drawn = sprite.Area();
    if (sprite.Shadow().Shade.a > 0) {
        // The result encloses the rectangle and its moved copy. A picture from (0, 0) to (10, 10)
        // with a shadow offset of (3, -2) gives (0, -2) to (13, 10).
        drawn = {glm::min(drawn.Min, drawn.Min + sprite.Shadow().Offset),
                 glm::max(drawn.Max, drawn.Max + sprite.Shadow().Offset)};
    }
    return ToScreen(sprite.Owner(), drawn);
}

TEST(InterfaceLayout, APuzzleViewsExitTakesTouchesAsFarPastEveryEdgeOfItsPicture) {
    Player player;
    player.EnterStage(3);
    player.Tap("Box/Top");
    player.WaitForRest();
    const Object& exit = player.Ui("GamePanel/PuzzleExit");
    ASSERT_TRUE(exit.IsShown());
    const Rect touched = exit.Get<Button>().ScreenRect();
    const Rect drawn = Drawn(exit.Get<Sprite>());
    // Both margins are positive where the touch area reaches past the picture: low holds left and
    // bottom, high holds right and top. A picture from 100 to 200 touched from 90 to 210 gives 10
    // on either side.
    const Vector2 low = drawn.Min - touched.Min, high = touched.Max - drawn.Max;
    // A pixel each way for rounding.
    EXPECT_NEAR(low.y, high.y, 1) << "below and above";
    EXPECT_NEAR(low.x, high.x, 1) << "left and right";
    EXPECT_GT(glm::min(low.y, high.y), 4);
}

TEST(InterfaceLayout, TheNoticesKeepToTheRowOfTheGameButtonsBesideThemAtEveryRatio) {
    for (const float ratio : {4.0f / 3, 16.0f / 9, 21.0f / 9}) {
        SCOPED_TRACE(ratio);
        Player player({.Ratio = ratio});
        player.EnterStage(3);
        // The skip button is shown by hand, as no object has been found, so that the notices are
        // also measured against it.
        player.Ui("GamePanel/Next").SetActive(true);
        const Rect pause = player.Ui("GamePanel/Pause").Get<Button>().ScreenRect();
        const Rect skip = player.Ui("GamePanel/Next").Get<Button>().ScreenRect();
        for (const char* notice : {"0", "1"}) {
            SCOPED_TRACE(notice);
            Object& label = player.Ui(std::string("GamePanel/Infomation/") + notice);
            label.SetActive(true);
            const Rect drawn = Drawn(label.Get<Sprite>());
            // Only the notice's middle has to lie within the pause button's height, so a notice
            // taller than the button can still pass.
            const float middle = (drawn.Min.y + drawn.Max.y) / 2;
            EXPECT_TRUE(middle > pause.Min.y && middle < pause.Max.y);
            // Whichever of the two buttons reaches further right sets the limit.
            EXPECT_GE(drawn.Min.x, glm::max(pause.Max.x, skip.Max.x) - SharedRim);
            EXPECT_LE(drawn.Max.x, Screen::Width);
        }
    }
}

TEST(InterfaceLayout, AStageButtonShowsItsRoom) {
    // The player is needed for the game it starts: nothing else in this test fills the
    // StageManager instance read below.
    const Player player;
    EXPECT_EQ(StageManager::instance->Stage[3]->Child("Picture").Get<Sprite>().Style().Picture, "rooms/3");
}

}  // namespace
}  // namespace Pellmire
