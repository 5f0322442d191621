// Plays at random, seed after seed, and prints the faults and where the play has been.
//
//     soak FIRST_SEED STEPS    until so many random steps have been played
//     soak SEED                that seed alone, telling each deed
#include <cstdio>
#include <stdexcept>

#include "random/RandomPlay.h"
#include "studio/Tool.h"

namespace Pellmire {
namespace {

/// A line for each group: "stage 07: Play 1200, Pause 300".
void Print(const Coverage& coverage) {
    std::string lastGroup;
    for (const auto& [name, count] : coverage) {
        const std::size_t colon = name.find(':');
        const std::string group = name.substr(0, colon);
        const std::string lead = group == lastGroup ? "," : "\n" + group + ":";
        std::printf("%s%s %lld", lead.c_str(), name.substr(colon + 1).c_str(), static_cast<long long>(count));
        lastGroup = group;
    }
    std::printf("\n");
}

bool Soak(int firstSeed, long long steps, bool narrate) {
    Coverage coverage;
    int seed = firstSeed, faults = 0;
    do {
        // So that a crash can be traced to its seed.
        std::fprintf(stderr, "seed %d, %lld steps\r", seed, static_cast<long long>(coverage["steps: random"]));
        try {
            PlayAtRandom({.Seed = seed, .Narrate = narrate}, coverage);
        } catch (const std::exception& fault) {
            std::printf("FAULT with seed %d: %s\n", seed, fault.what());
            ++faults;
        }
        std::fflush(stdout);
        ++seed;
    } while (coverage["steps: random"] < steps);

    Print(coverage);
    std::printf("seeds %d to %d: %d faults\n", firstSeed, seed - 1, faults);
    return faults == 0;
}

bool Run(const Words& words) {
    if (words.empty() || words.size() > 2) throw std::runtime_error("soak FIRST_SEED STEPS, or soak SEED");
    const bool alone = words.size() == 1;
    return Soak(std::stoi(words[0]), alone ? 0 : std::stoll(words[1]), /*narrate=*/alone);
}

}  // namespace
}  // namespace Pellmire

int main(int count, char** arguments) {
    return Pellmire::RunTool(count, arguments, Pellmire::Run);
}
