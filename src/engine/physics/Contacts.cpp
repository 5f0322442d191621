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
    std::vector<Pair> now;
    for (std::size_t first = 0; first < triggers_.size(); ++first) {
        Trigger* one = triggers_[first];
        if (!one->Touches()) continue;
        for (std::size_t second = first + 1; second < triggers_.size(); ++second) {
            Trigger* other = triggers_[second];
            if (other->Touches() && Overlap(*one, *other)) now.emplace_back(one, other);
        }
    }

    const std::vector<Pair> before = std::exchange(touching_, now);
    for (const auto& [one, other] : before) {
        if (std::ranges::find(now, Pair{one, other}) != now.end()) continue;
        Tell(*one, other->Owner(), false);
        Tell(*other, one->Owner(), false);
    }
    for (const auto& [one, other] : now) {
        Tell(*one, other->Owner(), true);
        Tell(*other, one->Owner(), true);
    }
}

}  // namespace Pellmire
