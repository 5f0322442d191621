// Where the game's screen lies in a window of any shape.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"

namespace Pellmire {

/// In real pixels.
struct WindowSize {
    int Width = 0, Height = 0;
};

/// The screen for a game that starts in this window: of the window's own ratio where the interface is made for it
/// (4:3 to 21:9), and a phone's in a window that lies on its side.
Screen ScreenFor(WindowSize window);

class Letterbox {
public:
    Letterbox(Screen screen, WindowSize window);

    /// The largest centred part of the window that has the screen's ratio.
    Viewport GetViewport() const { return viewport_; }
    /// The screen position of a point given in fractions of the window, from its top left.
    Vector2 ToScreen(Vector2 fraction) const;

private:
    Screen screen_;
    WindowSize window_;
    Viewport viewport_;
};

}  // namespace Pellmire
