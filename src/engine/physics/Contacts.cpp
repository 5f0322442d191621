/*
 * Tests every pair of live triggers against each other, sets the result beside the last step's
 * pairs, and tells the behaviours of both owners. The new list is complete before anyone is told,
 * and partings are told before contacts that stand.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/physics/Trigger.h"
#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

void Tell(const Trigger& side, Object& other, bool staying) {
    for (const auto& component : side.Owner().Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (!behaviour || !behaviour->IsRunning()) continue;
        if (staying) {
            behaviour->OnContactStay(other);
        } else {
            behaviour->OnContactExit(other);
        }
    }
}

}  // namespace

void Contacts::Step() {
    // The pairs of the last step are kept aside; both lists keep their room, so that a step allocates nothing.
    std::swap(touching_, before_);
    touching_.clear();
    for (std::size_t first = 0; first < triggers_.size(); ++first) {
        Trigger* one = triggers_[first];
        if (!one->Touches()) continue;
        // Starting past `first` tests a pair once and keeps the earlier trigger in front, so that
        // the search below can match it with the last step's.
        for (std::size_t second = first + 1; second < triggers_.size(); ++second) {
            Trigger* other = triggers_[second];
            if (other->Touches() && Overlap(*one, *other)) touching_.emplace_back(one, other);
        }
    }

    for (const auto& [one, other] : before_) {
        // A trigger that was switched off is missing from the new list too, so its pairs count as
        // parted.
        if (std::ranges::find(touching_, Pair{one, other}) != touching_.end()) continue;
        Tell(*one, other->Owner(), false);
        Tell(*other, one->Owner(), false);
    }
    for (const auto& [one, other] : touching_) {
        Tell(*one, other->Owner(), true);
        Tell(*other, one->Owner(), true);
    }
}

}  // namespace Pellmire
