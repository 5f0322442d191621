/*
 * Runs each routine up to its first wait as soon as it is started, then once per step resumes
 * those that are due. Stopping only marks an entry; ResumeDue destroys marked and finished ones
 * after its loop, when it is resuming none of them.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Component.h"

namespace Pellmire {

Wait Seconds(float seconds) {
    // The slack keeps 0.1 s at six steps, although neither number is exact in binary.
    return {std::max(1, static_cast<int>(std::ceil(seconds / FrameTime - 1e-3f))), {}};
}

Wait NextFrame() {
    return {1, {}};
}

Wait Until(std::function<bool()> condition) {
    return {0, std::move(condition)};
}

RoutineId Scheduler::Start(const Behaviour& owner, Routine routine) {
    const RoutineId id{++lastId_};
    const auto handle = routine.handle_;
    // With a hidden owner the entry begins as stopped: the routine runs to its first wait and no
    // further.
    entries_.push_back({id, &owner, std::move(routine), step_, !owner.IsShown()});
    handle.resume();
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (Entry& entry : entries_) entry.Stopped |= entry.Id == id;
}

void Scheduler::StopAll(const Behaviour& owner) {
    for (Entry& entry : entries_) entry.Stopped |= entry.Owner == &owner;
}

// A condition is tested even in the step that set it, but a count is not lowered then: a wait of 1
// set in step 10 falls to 0 and is due in step 11. While the owner is held, the count stands
// still.
bool Scheduler::IsDue(Entry& entry) const {
    if (entry.Stopped || entry.Body.handle_.done() || entry.Owner->IsHeld()) return false;
    Wait& wait = entry.Body.handle_.promise().Waiting;
    if (wait.Condition) return wait.Condition();
    return entry.LastRun != step_ && --wait.Steps <= 0;
}

void Scheduler::ResumeDue() {
    // By index: a routine may start others, which grows the list.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!IsDue(entries_[i])) continue;
        entries_[i].LastRun = step_;
        const auto handle = entries_[i].Body.handle_;
        handle.resume();
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.Stopped || entry.Body.handle_.done(); });
}

}  // namespace Pellmire
