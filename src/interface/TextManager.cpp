/*
 * Load looks the labels up once, and SettingLanguage then rewrites them from the current language,
 * so it can be run again whenever the language changes. A label that shows one table is kept in
 * AllLabel with that table's name. A label whose text is put together is kept there with an empty
 * name, which still gets it the right font, and SettingLanguage composes its text afterwards. The
 * two best-time labels get font and text together in WriteBestRecord, whenever a time is handed
 * in.
 */
#include "interface/TextManager.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "interface/Languages.h"
#include "interface/PanelManager.h"
#include "platform/Platform.h"
#include "services/MultiplayManager.h"
#include "timeattack/TimeStageManager.h"

namespace Pellmire {
namespace {

/// A theme's page opens when `Count` objects of the theme `After` are found.
struct ThemeGate {
    int Page;
    int After;
    int Count;
};
// The last row breaks the pattern: page 9 depends on 26 objects of theme 7, and page 8 has no row.
constexpr std::array<ThemeGate, 7> ThemeGates{
    {{2, 1, 21}, {3, 2, 21}, {4, 3, 21}, {5, 4, 21}, {6, 5, 21}, {7, 6, 21}, {9, 7, 26}}};

constexpr int RoomsInPlace = 4;
constexpr std::array PlaceTables{"House", "Company", "Village"};
constexpr std::array<const char*, TimeRoomCount> RoomTables{"LivingRoom", "Kitchen",     "Bedroom",      "Bathroom",
                                                            "Lobby",      "MeetingRoom", "RestArea",     "Office",
                                                            "Park",       "GasStation",  "CountryHouse", "Downtown"};

std::string LockPath(int page) {
    return "HiddenModeMenu/Stage/" + std::to_string(page) + "/Lock";
}

}  // namespace

void TextManager::Load(const Field& settings) {
    settings.Allow({});
    _PanelManager = &Owner().Get<PanelManager>();
    for (const Field& row : GetScene().GetResources().Read("texts/labels").Items()) BindRow(row);

    // The Pirate theme is open from the start, so its lock has nothing to say.
    BindComposed(LockPath(1));
    // ThemeLock[i] belongs to ThemeGates[i], and SettingLanguage pairs them by that index, so both
    // must keep the same order and length.
    for (const ThemeGate& gate : ThemeGates) ThemeLock.push_back(BindComposed(LockPath(gate.Page)));
    for (int room = 0; room < TimeRoomCount; ++room) {
        TimeStageName.push_back(BindComposed("TimeModeMenu/Stage/" + std::to_string(room)));
    }
    MenuBestScore = &Owner().Child("TimeModeMenu/Stage/Score").Get<Label>();
    TimeClearBestScoreLabel = &Owner().Child("TimeClearPanel/Rank/BestScore").Get<Label>();
}

// A row holds a label reference and a table name, and for a run of labels also a first and a last
// number, both included. With 0 and 3 it binds four labels, Copy being 0, 1, 2 and 3. The row is
// read anew under each number, so that the reference and the table can both vary with it.
void TextManager::BindRow(const Field& row) {
    const bool isRun = row.Size() > 2;
    const int last = isRun ? row.At(3).Integer() : 0;
    for (int i = isRun ? row.At(2).Integer() : 0; i <= last; ++i) {
        Scope scope;
        scope.Copy = i;
        const Field copy(*row.Source(), scope);
        AllLabel.push_back({&Reference(copy.At(0)).Get<Label>(), copy.At(1).Text()});
    }
}

Label* TextManager::BindComposed(const std::string& path) {
    AllLabel.push_back({&Owner().Child(path).Get<Label>(), {}});
    // This is the label's own address, not one inside AllLabel, so it stays good when the vector
    // grows and moves its entries.
    return AllLabel.back().Target;
}

void TextManager::Start() {
    SettingLanguage();
}

void TextManager::FirstDataCheck() {
    const std::string name = platform_.Device.SystemLanguage();
    const auto found = std::ranges::find(Languages, name, &Language::SystemName);
    // A system language that is not in the list falls back to the first entry. Only the record
    // changes here; the labels follow at the next SettingLanguage.
    Record().Language = found == Languages.end() ? 0 : static_cast<int>(found - Languages.begin());
}

void TextManager::SettingLanguage() {
    for (const auto& [label, table] : AllLabel) {
        label->SetFont(CurrentLanguage().Font);
        // An empty name means that the text is composed below or belongs to the scene, so only the
        // font is changed.
        if (!table.empty()) label->SetText(Text(table));
    }
    for (std::size_t i = 0; i < ThemeGates.size(); ++i) {
        ThemeLock[i]->SetText(LockText(ThemeGates[i].After, ThemeGates[i].Count));
    }
    for (int room = 0; room < TimeRoomCount; ++room) TimeStageName[room]->SetText(TimeRoomName(room));
    if (_PanelManager->_GameType == GameType::TimeFind) TimeStageManager::instance->SettingMenuBestScore();
}

void TextManager::TimeClearLabelSetting(const std::string& bestscore) {
    WriteBestRecord(*TimeClearBestScoreLabel, bestscore);
}

void TextManager::BestScoreSetting(const std::string& bestscore, bool scorein) {
    if (scorein) {
        WriteBestRecord(*MenuBestScore, bestscore);
    } else {
        MenuBestScore->SetText("");
    }
}

std::string TextManager::Text(std::string_view table) const {
    return Translate(GetScene().GetResources(), CurrentLanguage(), table);
}

std::string TextManager::Font() const {
    return CurrentLanguage().Font;
}

// Rooms are numbered place by place, four to each. Room 5 is in place 5 / 4 = 1, "Company", and
// its own table is "MeetingRoom". A number beyond the tables makes at() throw.
std::string TextManager::TimeRoomName(int room) const {
    return Text(PlaceTables.at(room / RoomsInPlace)) + Text(RoomTables.at(room));
}

std::string TextManager::LockText(int previousTheme, int count) const {
    const Language& language = CurrentLanguage();
    const Field pieces =
        TextTables(GetScene().GetResources(), language)["Itunlockedbyfinding00itemsintheprevioustheme"];
    const std::string theme = Text("ThemeNane" + std::to_string(previousTheme));
    const std::string condition = pieces.At(0).Text() + " " + std::to_string(count) + " " + pieces.At(1).Text();
    // Word order differs by language. The theme's name either leads the condition or comes after
    // it, and only in the second case is piece 2 read, to close the sentence.
    return language.ThemeFirst ? theme + condition : condition + theme + pieces.At(2).Text();
}

void TextManager::WriteBestRecord(Label& label, const std::string& bestscore) const {
    // The font is set with each text because Load does not put the best-time labels through
    // BindComposed.
    label.SetFont(CurrentLanguage().Font);
    label.SetText(Text("bestRecord") + " : " + bestscore + Text("Sec"));
}

}  // namespace Pellmire
