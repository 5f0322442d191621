// What the benchmark measures with: a stopwatch, the heap and the process's memory.
#pragma once

#include <chrono>
#include <cstddef>

namespace Pellmire {

class Stopwatch {
public:
    /// Milliseconds since it was made or last read.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::milli> passed = now - last_;
        last_ = now;
        return passed.count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

/// The calls of operator new on this thread so far.
std::size_t Allocations();
double ResidentMegabytes();

}  // namespace Pellmire
