/*
 * Turns real time into game steps, and feeds each step with touches, the sound device with audio
 * and the window with pictures. Frame reads the events before it steps, so that input and a closed
 * window count at once.
 */
#include "app/main/FrameLoop.h"

#include <utility>

#include "app/ConfiguredSettings.h"

namespace Pellmire {

// Members are made in the order of their declaration: the window, made by default, exists before
// its size decides the screen.
FrameLoop::FrameLoop(SystemHost& host, std::string assetFolder)
    : host_(host),
      assets_(std::move(assetFolder)),
      screen_(ScreenFor(window_.Size())),
      audio_(host),
      services_(host, ConfiguredSettings()),
      game_(services_.GetPlatform(), assets_, screen_, host.Now().time_since_epoch().count()),
      touches_(screen_) {}

bool FrameLoop::Frame() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
    const int steps = stepClock_.Advance(seconds);

    ReadEvents();
    // NextStep is told how many steps are left, this one included: three due steps pass 3, 2 and
    // 1.
    for (int left = steps; left > 0 && !host_.QuitRequested(); --left) game_.Step(touches_.NextStep(left));
    // Tested before the early return below, so that a quit is handled even when no step is due.
    if (host_.QuitRequested()) {
        game_.Quit();
        over_ = true;
        return false;
    }
    if (steps == 0) return false;

    audio_.Feed(game_.GetMixer(), seconds);
    Draw();
    return true;
}

void FrameLoop::CancelTouches() {
    ReadEvents();
    touches_.CancelAll();
}

void FrameLoop::Suspend() {
    CancelTouches();
    game_.LoseFocus();
    game_.Quit();
}

void FrameLoop::ReadEvents() {
    const WindowEvents events = window_.Poll(Letterbox(screen_, window_.Size()), touches_);
    if (events.Closed) host_.RequestQuit();
    if (events.FocusLost) {
        touches_.CancelAll();
        game_.LoseFocus();
    }
}

void FrameLoop::Draw() {
    // Made at the first drawing, and again after DropRenderer has emptied it.
    if (!renderer_) renderer_.emplace(assets_);
    renderer_->Draw(game_.GetScene(), Letterbox(screen_, window_.Size()).GetViewport());
    window_.Present();
}

}  // namespace Pellmire
