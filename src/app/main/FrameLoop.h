// The game in a real window, with sound. Whoever owns it calls Frame again and again; nothing in here blocks.
#pragma once

#include <chrono>
#include <optional>

#include "app/Game.h"
#include "engine/content/Assets.h"
#include "engine/render/Renderer.h"
#include "platform/frame/StepClock.h"
#include "platform/frame/TouchTracker.h"
#include "platform/host/AudioOutput.h"
#include "platform/host/SystemHost.h"
#include "platform/host/Window.h"
#include "platform/local/LocalServices.h"

namespace Pellmire {

class FrameLoop {
public:
    /// Throws if there is no usable window or a file is wrong.
    FrameLoop(SystemHost& host, std::string assetFolder);

    /// Plays the steps that are due and draws the result. Returns false, having drawn nothing, if none was due.
    bool Frame();
    /// Whether the player has quit. The progress is saved by then.
    bool IsOver() const { return over_; }

    void PressBack() { touches_.PressBack(); }
    void CancelTouches();
    /// Loses the focus and saves as a quit does, for when the program may be ended without another word.
    void Suspend();
    /// For a lost GL context. The next frame sets the renderer up again.
    void DropRenderer() { renderer_.reset(); }

private:
    using Clock = std::chrono::steady_clock;

    void ReadEvents();
    void Draw();

    SystemHost& host_;
    Assets assets_;
    Window window_;
    Screen screen_;
    AudioOutput audio_;
    LocalServices services_;
    Game game_;
    std::optional<Renderer> renderer_;
    TouchTracker touches_;
    StepClock stepClock_;
    Clock::time_point lastFrame_ = Clock::now();
    bool over_ = false;
};

}  // namespace Pellmire
