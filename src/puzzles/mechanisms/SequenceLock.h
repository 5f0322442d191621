// A lock that wants its parts pressed in one order. Each press adds the part's digit to the entry.
#pragma once

#include <string>
#include <string_view>

namespace Pellmire {

struct SequenceLock {
    std::string_view Answer;
    std::string Check;

    void Press(int part) { Check += static_cast<char>('0' + part); }
    /// For a lock that never says no: the oldest press falls out of a full entry.
    void PressRolling(int part) {
        if (IsFull()) Check.erase(0, 1);
        Press(part);
    }
    void Clear() { Check.clear(); }

    bool WasPressed(int part) const { return Check.find(static_cast<char>('0' + part)) != std::string::npos; }
    bool IsRightSoFar() const { return Answer.starts_with(Check); }
    bool IsFull() const { return Check.size() >= Answer.size(); }
    bool IsSolved() const { return Check == Answer; }
};

}  // namespace Pellmire
