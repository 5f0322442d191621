// A keypad: digit keys type into a display of a fixed length, one key takes back the last digit or clears the
// display, and one enters the code to be judged.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "puzzles/mechanisms/ShowOneOf.h"

namespace Pellmire {

struct CodeEntry {
    std::string_view Answer;
    /// The digits that the display holds.
    std::size_t Length = Answer.size();
    /// What has been typed.
    std::string Check;

    /// Types a digit if the display has room for it; returns whether it did.
    bool Type(int digit) {
        if (Check.size() >= Length) return false;
        Check += static_cast<char>('0' + digit);
        return true;
    }
    void TakeBack() {
        if (!Check.empty()) Check.pop_back();
    }
    void Clear() { Check.clear(); }

    bool IsFull() const { return Check.size() >= Length; }
    bool IsRight() const { return Check == Answer; }

    /// Shows each typed digit on its place of the display, whose places hold the glyphs 0 to 9; the rest blank.
    void ShowOn(std::span<ShowOneOf> places) const {
        for (std::size_t i = 0; i < places.size(); ++i) places[i].Show(i < Check.size() ? Check[i] - '0' : -1);
    }
};

}  // namespace Pellmire
