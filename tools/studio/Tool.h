// The main of a tool: hands it its arguments, and turns what it throws into a message and a failure.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace Pellmire {

/// The arguments, without the program's name.
using Words = std::vector<std::string>;

/// `run` tells whether all was well.
inline int RunTool(int count, char** arguments, bool (*run)(const Words&)) {
    try {
        return run({arguments + 1, arguments + count}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Pellmire
