// A browser owns the loop, so there is no main: web/page.js makes a Game and calls it.
#include <emscripten/bind.h>

#include <exception>
#include <optional>

#include "app/main/FrameLoop.h"
#include "platform/host/web/WebHost.h"

namespace Pellmire {

namespace {

// What a frame reports to the page. Failed is final: nothing sets `failed_` back.
enum class Status { Running, Over, Failed };

// Wraps the frame loop for JavaScript, so that exceptions derived from std::exception end in the
// log and in `failed_`.
class WebGame {
public:
    // The loop is made inside Guarded because its constructor may throw, which leaves `loop_`
    // empty and `failed_` set.
    explicit WebGame(emscripten::val page) : host_(std::move(page)) {
        Guarded([&] { loop_.emplace(host_, "/assets"); });
    }

    Status Frame() {
        Call<&FrameLoop::Frame>();
        // `failed_` is tested first, since after a failed start there is no loop to ask.
        return failed_ ? Status::Failed : loop_->IsOver() ? Status::Over : Status::Running;
    }

    // Makes a bindable method out of any FrameLoop method without parameters. Its result is
    // dropped, and after a failure it does nothing.
    template <auto Operation>
    void Call() {
        if (!failed_) Guarded([&] { (*loop_.*Operation)(); });
    }

private:
    /// An exception would reach JavaScript as a bare number.
    template <class Work>
    void Guarded(const Work& work) {
        try {
            work();
        } catch (const std::exception& error) {
            host_.Log(LogLevel::Error, error.what());
            failed_ = true;
        }
    }

    WebHost host_;
    // Declared after the host that it refers to, so it is destroyed before it.
    std::optional<FrameLoop> loop_;
    bool failed_ = false;
};

}  // namespace

EMSCRIPTEN_BINDINGS(pellmire) {
    emscripten::enum_<Status>("Status")
        .value("Running", Status::Running)
        .value("Over", Status::Over)
        .value("Failed", Status::Failed);
    emscripten::class_<WebGame>("Game")
        .constructor<emscripten::val>()
        .function("frame", &WebGame::Frame)
        .function("pressBack", &WebGame::Call<&FrameLoop::PressBack>)
        .function("cancelTouches", &WebGame::Call<&FrameLoop::CancelTouches>)
        .function("suspend", &WebGame::Call<&FrameLoop::Suspend>)
        .function("dropRenderer", &WebGame::Call<&FrameLoop::DropRenderer>);
}

}  // namespace Pellmire
