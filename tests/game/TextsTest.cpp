/*
 * Holds the translated texts against the first language, the fonts and the sizes of the labels.
 * The parameterised suite runs once for each language index, with a Player whose saved record
 * already names that language, so the scene is in it before the first check. The plain tests
 * switch the language through the menu, or launch with different records and system languages, and
 * read what single labels then show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/StageCatalogue.h"
#include "engine/content/Resources.h"
#include "engine/ui/Label.h"
#include "hints/HintManager.h"
#include "interface/Languages.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

const std::string& Shown(Player& player, const std::string& path) {
    return player.Ui(path).Get<Label>().Text();
}

// Keeps the order of the entries, so a comparison of two results also fails on tables that are
// merely swapped.
std::vector<std::string_view> Keys(const Field& map) {
    std::vector<std::string_view> keys;
    for (const Field& entry : map.Items()) keys.push_back(entry.Key());
    return keys;
}

// The buttons are named by language index, the same number that the save record stores: 2 is
// Japanese in both.
void ChooseLanguage(Player& player, int language) {
    player.Press("MenuPanel/Language");
    player.Press("LanguagePanel/Button/" + std::to_string(language));
    player.Press("LanguagePanel/Close");
}

/// A returning player at the menu, in each language.
class EveryLanguage : public testing::TestWithParam<int> {
protected:
    static PlayerOptions Options() {
        PlayerOptions options;
        options.Save->Language = GetParam();
        return options;
    }

    const Language& language = Languages.at(GetParam());
    // Members are built in the order of their declaration. The resources and the fonts are taken
    // from the player, so it must stay above them.
    Player player{Options()};
    Resources& resources = player.GetScene().GetResources();
    Fonts fonts{player.Files};
};

TEST_P(EveryLanguage, HasEveryTableAndAGlyphForEveryCharacter) {
    const Field tables = TextTables(resources, language);
    EXPECT_THAT(Keys(tables), testing::ElementsAreArray(Keys(TextTables(resources, Languages[0]))));
    for (const Field& table : tables.Items()) {
        std::string text;
        // A table is either a single text or a list of texts. A single one is wrapped in a vector
        // of one, so the same loop joins both kinds.
        for (const Field& piece : table.IsList() ? table.Items() : std::vector{table}) text += piece.Text();
        EXPECT_NE(text, "") << table.Key();
        EXPECT_TRUE(fonts.CanDraw(text)) << table.Key();
    }
}

TEST_P(EveryLanguage, FitsEveryLabel) {
    player.GetScene().Find("UI Root").ForEach([&](const Object& object) {
        const Label* label = object.TryGet<Label>();
        if (!label) return;
        EXPECT_TRUE(label->Fits(fonts) && fonts.CanDraw(label->Text())) << object.Path() << ": " << label->Text();
    });
}

TEST_P(EveryLanguage, HasEveryHintPageAndFitsItInThePanel) {
    Label& label = player.Ui("GamePanel/Hidden/HintPanel/Hint").Get<Label>();
    // The pages are put into this one label by hand, without opening the panel, so the font of the
    // language has to be set by hand too.
    label.SetFont(language.Font);
    for (int stage = 0; stage < HintStageCount; ++stage) {
        const std::string file = "texts/hints/" + std::to_string(stage);
        const Field slots = resources.Read(file);
        // An assertion that ends the test, because the loop below reads slots up to ItemCount and
        // would run past the end of a shorter file.
        ASSERT_EQ(slots.Size(), ItemCount) << file;
        for (int slot = 0; slot < ItemCount; ++slot) {
            SCOPED_TRACE(file + ", slot " + std::to_string(slot));
            // The hint file and the save record must agree on the number of entries in a slot.
            ASSERT_EQ(slots.At(slot).Size(), Record().GetHint[stage][slot].size());
            for (int page = 0; page < HintPageCount(stage, slot); ++page) {
                const std::string text = HintPageText(resources, language, stage, slot, page);
                label.SetText(text);
                EXPECT_TRUE(!text.empty() && fonts.CanDraw(text) && label.Fits(fonts)) << text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::Range(0, LanguageCount));

TEST(Texts, LocksAndRoomNamesFollowTheChosenLanguage) {
    Player player;
    const std::string toyLock = "HiddenModeMenu/Stage/2/Lock";
    const std::string labLock = "HiddenModeMenu/Stage/9/Lock";
    ChooseLanguage(player, 2);
    // The number and the theme are filled in where each sentence wants them: Japanese names the
    // theme before the 21, Russian and English the number first.
    EXPECT_EQ(Shown(player, toyLock), "海賊のテーマで、モノを 21 個以上探すとロックが解除されます。");
    EXPECT_EQ(player.Ui(toyLock).Get<Label>().Font(), "NotoJapanese");

    ChooseLanguage(player, 7);
    EXPECT_EQ(Shown(player, labLock), "Можно открыть, найдя 26 предм. в Аркада теме.");

    ChooseLanguage(player, 0);
    // Going back must restore the font as well as the text, since this label was switched to the
    // Japanese one above.
    EXPECT_EQ(player.Ui(toyLock).Get<Label>().Font(), "Comfortaa");
    const std::pair<std::string, std::string> english[] = {
        {toyLock, "It is unlocked by finding 21 items in the Pirate theme."},
        {"HiddenModeMenu/Stage/7/Lock", "It is unlocked by finding 21 items in the Travel theme."},
        {"TimeModeMenu/Stage/0", "House : Living Room"},
        {"TimeModeMenu/Stage/7", "Company : Office"},
        {"TimeModeMenu/Stage/8", "Village : Park"},
        {"HiddenModeMenu/Stage/3/15/Name", "Multifunction printer"},
        {"QuestPanel/6/Day", "Day 7"},
        {"GameoverPanel/Continue/Label", "Add Time"},
    };
    for (const auto& [path, text] : english) EXPECT_EQ(Shown(player, path), text);
}

TEST(Texts, OnlyAFirstLaunchTakesTheSystemsLanguage) {
    // Plain Chinese names no script and gets the English word, not one of the Chinese texts.
    const std::pair<const char*, const char*> cases[] = {
        {"ChineseTraditional", "暫停"}, {"Russian", "Пауза"}, {"French", "Pause"}, {"Chinese", "Pause"}};
    for (const auto& [system, pause] : cases) {
        PlayerOptions options;
        // An empty Save makes this a first launch. Prepare sets the language of the device, which
        // must be known by the time the texts are chosen.
        options.Save.reset();
        options.Prepare = [name = system](Player& launching) { launching.Device.Language = name; };
        Player player(options);
        EXPECT_EQ(Shown(player, "PausePanel/Front/Label"), pause) << system;
    }

    PlayerOptions options;
    // Here a record exists, so its language 2 decides and the device is not asked.
    options.Save->Language = 2;
    Player returning(options);
    EXPECT_EQ(Shown(returning, "PausePanel/Front/Label"), "一時停止");
}

}  // namespace
}  // namespace Pellmire
