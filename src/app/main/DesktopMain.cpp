/*
 * Runs the frame loop on the desktop until the player quits, and turns an exception into a log
 * entry and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <thread>

#include "app/main/FrameLoop.h"
#include "platform/host/desktop/DesktopHost.h"

int main() {
    using namespace Pellmire;

    // Made outside the try block, so that the handler can still log through it.
    DesktopHost host;
    try {
        FrameLoop loop(host, DesktopHost::AssetFolder());
        while (!loop.IsOver()) {
            // With no step due, a short sleep keeps the loop from spinning.
            if (!loop.Frame()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        host.Log(LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
