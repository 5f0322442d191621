// Keeps a scene's waiting routines and resumes them in the order in which they were started.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"

namespace Pellmire {

class Behaviour;

class Scheduler {
public:
    RoutineId Start(const Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);

    void BeginStep() { ++step_; }
    void ResumeDue();

private:
    struct Entry {
        RoutineId Id;
        const Behaviour* Owner;
        Routine Body;
        /// The step in which it last ran, which does not count towards its wait.
        std::uint64_t LastRun;
        /// A routine may stop itself, so it is only marked here and destroyed once none is running.
        bool Stopped = false;
    };

    bool IsDue(Entry& entry) const;

    std::vector<Entry> entries_;
    std::uint64_t step_ = 0;
    unsigned lastId_ = 0;
};

}  // namespace Pellmire
