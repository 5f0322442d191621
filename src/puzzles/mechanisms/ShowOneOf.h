// A group of parts of which at most one is shown, or the first few: the digits of a display, the looks of a lamp, the
// lights of a row.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Object.h"

namespace Pellmire {

struct ShowOneOf {
    std::vector<Object*> Choices;
    /// The one shown, or -1 for none.
    int Shown = -1;

    ShowOneOf() = default;
    template <std::size_t Count>
    explicit ShowOneOf(const std::array<Object*, Count>& parts) : Choices(parts.begin(), parts.end()) {}

    /// Shows this one alone; -1, or any number out of range, shows none.
    void Show(int index) {
        Shown = index >= 0 && index < static_cast<int>(Choices.size()) ? index : -1;
        for (int i = 0; i < static_cast<int>(Choices.size()); ++i) Choices[i]->SetActive(i == Shown);
    }

    /// Shows the first `count` and hides the rest.
    void ShowFirst(int count) {
        Shown = -1;
        for (int i = 0; i < static_cast<int>(Choices.size()); ++i) Choices[i]->SetActive(i < count);
    }
};

}  // namespace Pellmire
