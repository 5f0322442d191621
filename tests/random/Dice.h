// The random player's decisions.
#pragma once

#include <iterator>

#include "engine/math/Random.h"

namespace Pellmire {

class Dice : public Random {
public:
    using Random::Random;

    bool OneIn(int cases) { return Range(0, cases) == 0; }

    /// The collection must not be empty.
    template <class Collection>
    auto Pick(const Collection& collection) {
        return collection[Range(0, static_cast<int>(std::size(collection)))];
    }
};

}  // namespace Pellmire
