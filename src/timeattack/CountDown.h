// The "3, 2, 1, START" before a run: four signs that slide in from the left, one by one, and out to the right.
#pragma once

#include <array>

namespace Pellmire {

class Object;
class SoundClip;

class CountDown {
public:
    /// The group's children "0" to "3" are the signs.
    void Bind(Object& group, const SoundClip& beep, const SoundClip& startSound);
    /// Advances by one frame. At the end it returns true, and is ready to run again.
    bool Step();
    void Reset();

private:
    static constexpr int SignCount = 4;
    static constexpr int LeadIn = -1;

    void Slide();

    Object* CountStart = nullptr;
    std::array<Object*, SignCount> Countobj{};
    const SoundClip* beep_ = nullptr;
    const SoundClip* startSound_ = nullptr;
    /// After the lead-in, two steps a sign: in and out.
    int CountStartAnim = LeadIn;
    float leadInSeconds_ = 0;
};

}  // namespace Pellmire
