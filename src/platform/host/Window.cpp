/*
 * Starts SDL's video, opens a window with an OpenGL ES context, and turns SDL's events into calls
 * on the TouchTracker. Fingers and the mouse both go through the Letterbox, so the tracker gets
 * positions on the screen. The members' order matters: the video system starts before the window
 * and the context, and stops after both are gone.
 */
#include "platform/host/Window.h"

#include <SDL.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/frame/TouchTracker.h"

namespace Pellmire {

namespace {

// Samples per pixel for smooth edges. The constructor does without them if this fails.
constexpr int WantedSamples = 4;
constexpr int DepthBits = 24;
/// Leaves room for the title bar.
constexpr float ShareOfDesktopHeight = 0.9f;
// The mouse is one more pointer to the tracker, so its number must stay apart from those of the
// fingers.
constexpr TouchTracker::Pointer MousePointer = std::numeric_limits<TouchTracker::Pointer>::min();

void ReadFinger(const SDL_TouchFingerEvent& finger, const Letterbox& letterbox, TouchTracker& touches) {
    // A laptop's touchpad reports fingers too, but it is there to move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives fingers in fractions of the window, just as ToScreen takes them.
    const Vector2 position = letterbox.ToScreen({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) touches.Press(finger.fingerId, position);
    if (finger.type == SDL_FINGERMOTION) touches.Move(finger.fingerId, position);
    if (finger.type == SDL_FINGERUP) touches.Release(finger.fingerId, position);
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // The hints come before the video starts, as it reads some of them only then. These first two
    // stop SDL from reporting a finger as a mouse too, or the mouse as a finger, which would make
    // two contacts of one press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL would hold the screen saver off by default. Here that is left to the host's
    // KeepScreenAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // EGL, because GLX without a driver ends the program with an X error that tells a player nothing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself, SDL would swallow the browser's own keys.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    // Without a display SDL falls back on drawing where nobody can see it.
    if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so the video is stopped by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
    // SDL may start text input along with the video, but Poll reads only key presses.
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window() : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // Multisampling is a wish and OpenGL ES 3.0 a need, so only the second failure is final.
    if (!Open(WantedSamples) && !Open(0)) {
        throw std::runtime_error(std::string("The game needs OpenGL ES 3.0, which this system does not offer: ") +
                                 SDL_GetError());
    }
    // Needs a current context, which SDL_GL_CreateContext has left behind. From here on Present
    // waits for the display.
    SDL_GL_SetSwapInterval(1);
}

// Tries one set of attributes and tells whether a context came of it. It may run again only after
// a failure, while context_ is still empty, because it replaces the window.
bool Window::Open(int samples) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    // The height of 720 stands in if the bounds cannot be read, which makes a window 648 units
    // high.
    SDL_Rect desktop{.h = 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = desktop.h * ShareOfDesktopHeight;
    window_.reset(SDL_CreateWindow("Pellmire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(height / Screen{}.Ratio()), static_cast<int>(height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    return context_ != nullptr;
}

WindowSize Window::Size() const {
    WindowSize size;
    // In real pixels, which on a dense display are more than the units of SDL_GetWindowSize.
    SDL_GL_GetDrawableSize(window_.get(), &size.Width, &size.Height);
    return size;
}

WindowEvents Window::Poll(const Letterbox& letterbox, TouchTracker& touches) {
    WindowEvents events;
    // Empties the queue, so all that has come in since the last call lands in this frame.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:  // SIGTERM and SIGINT arrive as this too.
                events.Closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.FocusLost = true;
                break;
            case SDL_KEYDOWN:
                // A key held down repeats, but counts as one press.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) touches.PressBack();
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                ReadFinger(event.tfinger, letterbox, touches);
                break;
            default:
                // Takes every other kind of event; ReadMouse passes over what is not the mouse's.
                ReadMouse(event, letterbox, touches);
        }
    }
    return events;
}

void Window::ReadMouse(const SDL_Event& event, const Letterbox& letterbox, TouchTracker& touches) const {
    // On a dense display the mouse counts in coarser units than pixels.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Both sizes are in the mouse's units, so the fraction is right at any density: x = 100 in a
    // window 400 wide is 0.25.
    const auto at = [&](int x, int y) { return letterbox.ToScreen(Vector2(x, y) / Vector2(width, height)); };

    if (event.type == SDL_MOUSEWHEEL) {
        touches.Scroll(event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        // Has no effect unless the left button is down, as the tracker holds this pointer only
        // between press and release.
        touches.Move(MousePointer, at(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        touches.Press(MousePointer, at(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        touches.Release(MousePointer, at(event.button.x, event.button.y));
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace Pellmire
