// The size and shape of the game: its themes, stages, time rooms and hint pages.
#pragma once

#include <algorithm>
#include <array>

namespace Pellmire {

inline constexpr int ThemeCount = 10;
inline constexpr int StageCount = 48;
/// Hidden objects in a stage.
inline constexpr int ItemCount = 5;
inline constexpr int TimeRoomCount = 12;
inline constexpr int LanguageCount = 8;
inline constexpr int AttendanceDayCount = 7;

inline constexpr std::array<int, ThemeCount> StagesPerTheme{3, 5, 5, 5, 5, 5, 5, 6, 4, 5};

constexpr int FirstStageOfTheme(int theme) {
    int stage = 0;
    for (int earlier = 0; earlier < theme; ++earlier) stage += StagesPerTheme[earlier];
    return stage;
}

/// The stages that a rewarded advertisement has to open.
inline constexpr std::array AdLockedStages{4, 6, 10, 11, 15, 16, 19, 21, 24, 26, 28, 31, 34, 35, 38, 40, 42};

constexpr bool IsAdLocked(int stage) {
    return std::ranges::find(AdLockedStages, stage) != AdLockedStages.end();
}

/// The stages from this number on have no hints.
inline constexpr int HintStageCount = 43;

constexpr bool HasHints(int stage) {
    return stage < HintStageCount;
}

/// How many hint pages an object has.
constexpr int HintPageCount(int stage, int item) {
    using Place = std::array<int, 2>;
    constexpr Place twoPages[] = {{2, 4},  {3, 4},  {4, 3},  {6, 4},  {10, 4}, {11, 4}, {13, 4}, {14, 4},
                                  {15, 3}, {16, 3}, {17, 2}, {17, 3}, {18, 4}, {19, 3}, {19, 4}, {20, 3},
                                  {21, 2}, {22, 3}, {22, 4}, {23, 3}, {23, 4}, {24, 4}, {25, 4}, {26, 4},
                                  {30, 4}, {34, 3}, {35, 1}, {35, 2}, {37, 0}, {37, 1}, {37, 4}, {39, 3},
                                  {39, 4}, {40, 4}, {41, 3}, {41, 4}, {42, 2}, {42, 3}, {42, 4}};
    constexpr Place threePages[] = {{8, 4}, {16, 4}, {17, 4}, {21, 3}, {33, 4}};
    if (!HasHints(stage)) return 0;
    if (std::ranges::count(threePages, Place{stage, item}) > 0) return 3;
    return std::ranges::count(twoPages, Place{stage, item}) > 0 ? 2 : 1;
}

}  // namespace Pellmire
