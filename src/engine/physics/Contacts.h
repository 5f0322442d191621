// Which triggers overlap, found once a step: each side of a pair is told, first the one that joined the scene first.
#pragma once

#include <utility>
#include <vector>

namespace Pellmire {

class Trigger;

class Contacts {
public:
    void Add(Trigger& trigger) { triggers_.push_back(&trigger); }
    /// Finds every pair at once, then tells them; a behaviour that moves or switches a trigger while it is told
    /// changes what the next step finds.
    void Step();

private:
    using Pair = std::pair<Trigger*, Trigger*>;

    /// In the order the triggers were woken, which is that of their files.
    std::vector<Trigger*> triggers_;
    std::vector<Pair> touching_, before_;
};

}  // namespace Pellmire
