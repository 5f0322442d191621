// The save text: its stored form, and what becomes of texts that the game did not write.
#include <gmock/gmock.h>

#include <fstream>

#include "app/ConfiguredSettings.h"
#include "core/CSaveGame.h"
#include "core/Etc.h"
#include "core/SaveJson.h"
#include "support/Player.h"
#include "support/ScriptedServices.h"
#include "support/TestSaves.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;

// Reads in binary mode, so that no platform changes line ends and the byte-for-byte comparisons
// hold. A file that cannot be opened gives an empty string here, not an error.
std::string ReadData(const std::string& name) {
    std::ifstream file(TEST_DATA_FOLDER "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Only the password can be varied. The salt stays the configured one, so a text made with another
// password is well formed and yet cannot be read by the game.
std::string Encipher(const std::string& text, const std::string& password = ConfiguredSettings().SavePassword) {
    return Etc::EncryptText(text, password, ConfiguredSettings().SaveSalt);
}

class SaveFormat : public testing::Test {
protected:
    // Replaces the whole preference map, so a text put aside by an earlier load is gone and each
    // load is judged by what it leaves behind itself.
    CSaveGame Load(const std::string& text) {
        host.Preferences = {{"gamestate", text}};
        return CSaveGame::LoadFromDisk(services.GetPlatform());
    }

    // The host comes first because the services are built on a reference to it.
    TestHost host;
    ScriptedServices services{host, ConfiguredSettings()};
};

// The pair was made with OpenSSL under the default password and salt.
TEST_F(SaveFormat, AStoredSaveIsReadAndWrittenBackByteForByte) {
    const std::string json = ReadData("midgame.json");
    const std::string text = ReadData("midgame.save");
    // This can hold only because enciphering is deterministic: the same text, password and salt
    // must give the same bytes.
    EXPECT_EQ(Encipher(json), text);

    const CSaveGame game = Load(text);
    EXPECT_EQ(game.data.HaveHint, 36);
    EXPECT_THAT(game.data.GetHint[42][4], ElementsAre(true, false));
    // Compares the text itself, so the order of the members and the way numbers are written count
    // as well as the values.
    EXPECT_EQ(ToJson(game.data), json);
    // The trip through bytes must lose nothing either, since the text written at its end is
    // compared with the stored file.
    EXPECT_EQ(CSaveGame::FromBytes(services.GetPlatform(), game.ToBytes()).ToString(), text);
    EXPECT_FALSE(host.Preferences.contains(CSaveGame::UnreadableKey));
}

TEST_F(SaveFormat, AnUnreadableSaveIsPutAsideAndGivesANewRecord) {
    const std::string good = ReadData("midgame.save");
    // The first seven cases fail at or before deciphering. The others are enciphered correctly and
    // fail later: no text, an array in place of an object, a missing brace, a byte that is not
    // UTF-8, and nesting deep enough to exhaust the stack of a parser that recurses without a
    // limit. The string that begins with a zero byte needs its explicit length, or it would end
    // before its first character.
    const std::string texts[] = {
        "not Base64!",
        "====",
        " ",
        std::string("\0\xff\xfe", 3),
        good.substr(0, good.size() / 2),
        good.substr(0, 64),
        Encipher(ReadData("midgame.json"), "anotherpassword000"),
        Encipher(""),
        Encipher("[]"),
        Encipher(R"({"HaveHint":7)"),
        Encipher("{\"playerID\":\"\xff\"}"),
        Encipher(std::string(200'000, '[')),
    };
    for (const std::string& text : texts) {
        // The distance between the pointers is the index of the case, which can be printed where
        // the text itself cannot.
        SCOPED_TRACE(&text - texts);
        EXPECT_EQ(Load(text).data, SaveData());
        EXPECT_EQ(host.Preferences[CSaveGame::UnreadableKey], text);
    }
}

TEST(DeviceSave, OneThatTheDeviceCannotReadIsPutAsideAndOutlivesTheNextSave) {
    const std::string text = SaveText(OpenRecord());
    // The exchange is true on the first call alone, so a later call of the same hook leaves the
    // device readable and the relaunch can find both saves.
    Player player({.Prepare = [once = true](Player& self) mutable {
        if (std::exchange(once, false)) self.Device.Unreadable = {CSaveGame::PlayerPrefsKey};
    }});
    EXPECT_FALSE(Record().StageOpen[4]) << "the game goes on with a new record";
    player.Relaunch();
    EXPECT_TRUE(player.Device.Preferences[CSaveGame::UnreadableKey] == text) << "the save is kept as it was";
    EXPECT_NO_THROW(player.Stored());
}

TEST_F(SaveFormat, ABadMemberTakesItsDefaultAndTheRestIsKept) {
    // Each entry holds values of a wrong type, length or range. 4294967301 is 2^32 + 5 and would
    // become the valid stage 5 if it were narrowed to 32 bits before the range check;
    // 18446744073709551615 would become -1 in the same way. A known name inside an unknown object
    // must not count either.
    const std::string members[] = {
        R"("Unknown":{"NowStage":5})",
        R"("NowStage":48)",
        R"("NowStage":-1)",
        R"("NowStage":4294967301)",
        R"("NowStage":18446744073709551615)",
        R"("NowStage":1.5)",
        R"("NowStage":"5")",
        R"("NowChapter":10,"TimeNowStage":12,"Language":8,"QuestDay":7,"ChapterScore0":16)",
        R"("HaveHint":-1,"HaveTime":2147483647)",
        R"("SoundOn":0,"FirstGame":"true","playerID":null,"TotalMilliseconds":[1])",
        R"("StageScore0":"1111","StageScore1":"111111","StageScore2":"11211","StageScore3":11111)",
        R"("TimeStageScore0":"nan","TimeStageScore1":"-3","TimeStageScore2":"1e9","TimeStageScore3":"4,5")",
        R"("TimeStageScore0":".","TimeStageScore1":"1.2.3","TimeStageScore2":"99999999999","TimeStageScore3":12.5)",
        R"("GetDay":"32")",
        R"("GetDay":"5")",
        R"("UnlockedAchievements":true,"GetHint8_4":[],"GetHint0_0":[1,true],"GetHint16_3":[true,true])",
        R"("GetHint0_0":)" + std::string(200'000, '[') + std::string(200'000, ']'),
    };
    SaveData expected;
    // This valid member follows each bad one in the text, so finding it in the record proves that
    // reading went on after the bad value.
    expected.StageScore[47] = "10100";
    for (const std::string& member : members) {
        // The message is cut because the last entry has more than 400,000 characters.
        EXPECT_EQ(Load(Encipher("{" + member + R"(,"StageScore47":"10100"})")).data, expected) << member.substr(0, 99);
    }
}

TEST_F(SaveFormat, ValuesAtTheEndsOfTheirRangesAreKeptAndArraysKeepTheirLengths) {
    // Several of these are the last values below those refused in the test above, such as stage 47
    // against 48. The limit of a chapter's score depends on the chapter: 30 is kept for chapter 7,
    // while 16 is too much for chapter 0.
    const SaveData record = FromJson(R"({"NowStage":47,"NowChapter":9,"TimeNowStage":11,"Language":7,"QuestDay":6,
        "HaveHint":0,"ChapterScore7":30,"GetDay":"31","TimeStageScore0":"150","TimeStageScore11":"45.68",
        "GetHint8_4":[true],"_GetHint16_3":[false,true,true],"GetHint31_4_":[true]})");
    EXPECT_THAT((std::array{record.NowStage, record.NowChapter, record.TimeNowStage, record.Language, record.QuestDay,
                            record.HaveHint, record.ChapterScore[7]}),
                ElementsAre(47, 9, 11, 7, 6, 0, 30));
    EXPECT_THAT((std::array{record.GetDay, record.TimeStageScore[0], record.TimeStageScore[11]}),
                ElementsAre("31", "150", "45.68"));
    // A list shorter than its array fills the front and leaves the rest at false.
    EXPECT_THAT(record.GetHint[8][4], ElementsAre(true, false, false));
    // A list longer than its array loses its surplus, here the third value.
    EXPECT_THAT(record.GetHint[16][3], ElementsAre(false, true));
    EXPECT_THAT(record.GetHint[31][4], ElementsAre(true));
}

TEST_F(SaveFormat, ThePlayTimeGoesOnFromTheStoredOne) {
    // Two seconds of play are added to the stored time: 1500.5 + 2000 = 3500.5. A negative stored
    // time counts as zero, so -9 gives 2000.
    for (const auto& [stored, total] : {std::pair{1500.5, 3500.5}, std::pair{-9.0, 2000.0}}) {
        SaveData record;
        record.TotalMilliseconds = stored;
        const CSaveGame game = Load(SaveText(record));
        // The clock moves on only after the load, since the session's time is counted from there.
        host.Clock += std::chrono::seconds(2);
        EXPECT_EQ(game.TotalPlayingTime().count(), total);
    }
}

}  // namespace
}  // namespace Pellmire
