/*
 * Counts heap allocations by replacing the global operator new, and reads the process's resident
 * memory from /proc.
 */
#include "bench/Meters.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Pellmire {

std::size_t Allocations() {
    return allocations;
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // Pages times page size, in millions of bytes: 1000 pages of 4096 bytes give 4.096.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace Pellmire
