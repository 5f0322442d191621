/*
 * Chooses the height of the game's screen for a window, centres that screen in it, and maps points
 * of the window to the screen.
 */
#include "platform/frame/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Pellmire {

namespace {

constexpr float SquattestRatio = 4.0f / 3;
constexpr float TallestRatio = 21.0f / 9;

// At least one pixel, because ToScreen divides by the result.
int WholePixels(float length, int limit) {
    return std::max(1, std::min(static_cast<int>(std::lround(length)), limit));
}

}  // namespace

Screen ScreenFor(WindowSize window) {
    if (window.Width <= 0 || window.Height < window.Width) return {};
    const float ratio = static_cast<float>(window.Height) / window.Width;
    return {.Height = std::round(Screen::Width * std::clamp(ratio, SquattestRatio, TallestRatio))};
}

Letterbox::Letterbox(Screen screen, WindowSize window) : screen_(screen), window_(window) {
    // The window limits one of the two: 1000 x 1000 at a ratio of 2 gives 500 x 1000, with a bar
    // of 250 on either side.
    const int width = WholePixels(window.Height / screen.Ratio(), window.Width);
    const int height = WholePixels(window.Width * screen.Ratio(), window.Height);
    viewport_ = {(window.Width - width) / 2, (window.Height - height) / 2, width, height};
}

Vector2 Letterbox::ToScreen(Vector2 fraction) const {
    // Turns y over, as it grows upwards from here on.
    const Vector2 pixel(fraction.x * window_.Width, (1 - fraction.y) * window_.Height);
    return (pixel - Vector2(viewport_.X, viewport_.Y)) / Vector2(viewport_.Width, viewport_.Height) *
           Vector2(Screen::Width, screen_.Height);
}

}  // namespace Pellmire
