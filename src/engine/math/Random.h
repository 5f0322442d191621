// A seedable source of random numbers that gives the same ones on every target.
#pragma once

#include <cstdint>

namespace Pellmire {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to but not including `max`.
    int Range(int min, int max) {
        if (max <= min) return min;
        return min + static_cast<int>(Next() % static_cast<std::uint64_t>(std::int64_t{max} - min));
    }

    float Range(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 40) * 0x1p-24f); }

private:
    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

}  // namespace Pellmire
