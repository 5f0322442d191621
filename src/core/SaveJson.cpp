/*
 * Writes and reads the progress record through one list of its members, ForEachMember, so both
 * directions agree on names and order. ToJson passes a visitor that stores each field and ignores
 * its rule. FromJson starts from a new player's record and passes a visitor that looks each name
 * up and hands the value to the Read overload for the field's type, which checks it against the
 * rule. A refused value therefore costs only that field, or one element of a list of flags.
 */
#include "core/SaveJson.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Pellmire {
namespace {

/// The values that a whole number may have, both ends included.
struct Range {
    int Least;
    int Most;
};

constexpr Range AnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
/// Leaves room for rewards to be added without overflow.
constexpr Range Stock{0, 1'000'000'000};

// A count of 5 gives 0 to 4.
constexpr Range IndexBelow(int count) {
    return {0, count - 1};
}

using TextRule = bool (*)(std::string_view);

bool IsDigits(std::string_view text, std::size_t longest) {
    return !text.empty() && text.size() <= longest && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A text without a rule would reach the two-argument Read for lists of flags, as a string is a
// range too. This rule accepts everything but selects the overload for text.
bool IsAnyText(std::string_view /*text*/) {
    return true;
}

bool IsStageScore(std::string_view text) {
    return text.size() == ItemCount && text.find_first_not_of("01") == std::string_view::npos;
}

// With both texts two digits long, comparing them as text orders them as numbers. "00", the
// default for a player who has claimed nothing, passes as well.
bool IsDayOfMonth(std::string_view text) {
    return text.size() == 2 && IsDigits(text, 2) && text <= "31";
}

/// Plain decimal seconds, few enough for their hundredths to fit an int.
bool IsBestTime(std::string_view text) {
    // Seven digits give at most 9999999 seconds, or 999,999,900 hundredths; an eighth digit could
    // exceed the 2,147,483,647 that an int holds.
    constexpr std::size_t MostDigits = 7;
    const std::size_t point = text.find('.');
    // Without a point, substr takes the whole text. "45.68" is checked as "45" and "68", while
    // "45.", ".5" and "1E-05" are refused, since each part needs at least one digit and nothing
    // else.
    return IsDigits(text.substr(0, point), MostDigits) &&
           (point == std::string_view::npos || IsDigits(text.substr(point + 1), MostDigits));
}

std::string HintName(int stage, int item) {
    // Stage 16, object 3 becomes "_GetHint16_3", and stage 31, object 4 becomes "GetHint31_4_".
    std::string name = "GetHint" + std::to_string(stage) + "_" + std::to_string(item);
    // Stored saves have these two oddities.
    if (stage == 16 && item == 3) return "_" + name;
    if (stage == 31 && item == 4) return name + "_";
    return name;
}

/// The stored format: calls `member(name, field)` for each, in order, with its rule after it if it has one.
template <class Record, class Visitor>
void ForEachMember(Record& record, const Visitor& member) {
    // Visits a numbered run one element at a time, as "StageOpen0", "StageOpen1" and so on,
    // handing the same rule, if there is one, to each.
    const auto run = [&member](const std::string& name, auto& fields, auto... rule) {
        for (std::size_t i = 0; i < fields.size(); ++i) member(name + std::to_string(i), fields[i], rule...);
    };

    member("playerID", record.playerID, IsAnyText);
    member("TotalMilliseconds", record.TotalMilliseconds);
    member("iRandomCounting", record.iRandomCounting, AnyNumber);
    member("UnlockedAchievements", record.UnlockedAchievements);
    member("FirstGame", record.FirstGame);
    member("FirstOut", record.FirstOut);
    member("HaveHint", record.HaveHint, Stock);
    member("HaveTime", record.HaveTime, Stock);
    member("NowChapter", record.NowChapter, IndexBelow(ThemeCount));
    member("NowStage", record.NowStage, IndexBelow(StageCount));
    run("ChapterOpen", record.ChapterOpen);
    // Written out instead of using run, because the upper limit differs from theme to theme.
    for (int theme = 0; theme < ThemeCount; ++theme) {
        member("ChapterScore" + std::to_string(theme), record.ChapterScore[theme],
               Range{0, StagesPerTheme[theme] * ItemCount});
    }
    run("StageOpen", record.StageOpen);
    run("StageScore", record.StageScore, IsStageScore);
    run("TimeStageOpen", record.TimeStageOpen);
    run("TimeStageClear", record.TimeStageClear);
    run("TimeStageScore", record.TimeStageScore, IsBestTime);
    member("TimeNowStage", record.TimeNowStage, IndexBelow(TimeRoomCount));
    member("SoundOn", record.SoundOn);
    member("BGMSoundOn", record.BGMSoundOn);
    member("QuestDay", record.QuestDay, IndexBelow(AttendanceDayCount));
    member("GetDay", record.GetDay, IsDayOfMonth);
    member("QuestGet", record.QuestGet);
    member("Language", record.Language, IndexBelow(LanguageCount));
    member("CanHintOn", record.CanHintOn);
    for (int stage = 0; stage < HintStageCount; ++stage) {
        for (int item = 0; item < ItemCount; ++item) member(HintName(stage, item), record.GetHint[stage][item]);
    }
}

// Each of these leaves the field as it is unless the value suits it.

void Read(const nlohmann::json& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
}

void Read(const nlohmann::json& value, double& field) {
    if (value.is_number()) field = value.get<double>();
}

void Read(const nlohmann::json& value, int& field, Range range) {
    // A number written with a fraction or exponent, even 3.0, is not an integer here and is
    // refused.
    if (!value.is_number_integer()) return;
    // As a double, so that no size of number wraps round into the range.
    const auto number = value.get<double>();
    // A double holds every int exactly, so the comparison is exact at both ends. 4294967297, which
    // would wrap to 1 as a 32-bit int, stays far above any Most.
    if (number >= range.Least && number <= range.Most) field = static_cast<int>(number);
}

void Read(const nlohmann::json& value, std::string& field, TextRule isValid) {
    if (value.is_string() && isValid(value.get_ref<const std::string&>())) field = value.get<std::string>();
}

template <std::ranges::range Flags>
void Read(const nlohmann::json& value, Flags& flags) {
    if (!value.is_array()) return;
    // Surplus elements are ignored, and flags beyond a shorter list keep their defaults, so the
    // stored list never changes the length.
    for (std::size_t i = 0; i < std::min(value.size(), flags.size()); ++i) {
        if (value[i].is_boolean()) flags[i] = value[i].get<bool>();
    }
}

}  // namespace

std::string ToJson(const SaveData& record) {
    nlohmann::ordered_json object;
    ForEachMember(record, [&](const std::string& name, const auto& field, auto... /*rule*/) { object[name] = field; });
    return object.dump();
}

SaveData FromJson(std::string_view text) {
    // Malformed text yields a discarded value instead of an exception. That is not an object
    // either, so the check below covers both cases.
    const auto object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) throw std::runtime_error("the text is not a JSON object");

    SaveData record;
    ForEachMember(record, [&](const std::string& name, auto& field, auto... rule) {
        if (const auto value = object.find(name); value != object.end()) Read(*value, field, rule...);
    });
    return record;
}

}  // namespace Pellmire
