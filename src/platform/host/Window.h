// The game's one window with its GL context, and the events that come from it. In a browser it is the page's canvas.
#pragma once

#include <memory>

#include "platform/frame/Letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace Pellmire {

class TouchTracker;

/// What has happened besides touches.
struct WindowEvents {
    bool Closed = false;
    bool FocusLost = false;
};

class Window {
public:
    /// Opens upright, as tall as fits the desktop. Throws, in a player's words, without a display or OpenGL ES 3.0.
    Window();

    WindowSize Size() const;
    /// Hands the fingers, the mouse and the back key to `touches`.
    WindowEvents Poll(const Letterbox& letterbox, TouchTracker& touches);
    /// Shows what was drawn, in time with the display.
    void Present();

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    bool Open(int samples);
    void ReadMouse(const SDL_Event& event, const Letterbox& letterbox, TouchTracker& touches) const;

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace Pellmire
