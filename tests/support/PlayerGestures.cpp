// The test player's fingers.
#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "core/InputManager.h"
#include "engine/ui/Canvas.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

/// Long enough to count as a drag. That leaves no movement time to be carried over into the next tap.
constexpr int StrokeSteps = 14;
/// In pixels; short enough to stay on any screen.
constexpr float LongestStroke = 700;
constexpr float PinchGap = 150;
constexpr float PixelsPerDegree = 60.0f / 7;

Input OneFinger(TouchPhase phase, Vector2 point, Vector2 delta = Vector2(0)) {
    Input input;
    input.TouchCount = 1;
    input.Touches[0] = {0, phase, point, delta};
    return input;
}

Input TwoFingers(TouchPhase phase, float y, float gap, float growth = 0) {
    Input input;
    input.TouchCount = 2;
    input.Touches[0] = {0, phase, {(Screen::Width - gap) / 2, y}, {-growth / 2, 0}};
    input.Touches[1] = {1, phase, {(Screen::Width + gap) / 2, y}, {growth / 2, 0}};
    return input;
}

int StrokesFor(float pixels) {
    return static_cast<int>(std::ceil(std::abs(pixels) / LongestStroke));
}

/// Where a stroke begins that is to be centred on the screen.
float StartX(float movement) {
    return (Screen::Width - movement) / 2;
}

}  // namespace

void Player::TapAt(Vector2 point) {
    TouchDown(point);
    Lift();
}

void Player::TouchDown(Vector2 point) {
    finger_ = point;
    Step(OneFinger(TouchPhase::Began, finger_));
}

void Player::MoveTo(Vector2 point, int steps) {
    const Vector2 delta = (point - finger_) / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        finger_ += delta;
        Step(OneFinger(TouchPhase::Moved, finger_, delta));
    }
}

void Player::Hold(float seconds) {
    for (long step = std::lround(seconds / FrameTime); step > 0; --step) {
        Step(OneFinger(TouchPhase::Stationary, finger_));
    }
}

void Player::Lift() {
    Step(OneFinger(TouchPhase::Ended, finger_));
    Step();
}

void Player::Turn(float degrees) {
    const int strokes = StrokesFor(degrees * PixelsPerDegree);
    const float strip = InputManager::instance->TouchDivision;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const float movement = degrees * PixelsPerDegree / static_cast<float>(strokes);
        Stroke(FreePoint(0, strip, {StartX(movement)}), {movement, 0});
    }
}

void Player::Pan(Vector2 pixels) {
    const int strokes = StrokesFor(glm::length(pixels));
    const float strip = InputManager::instance->TouchDivision;
    const float top = GetScene().GetScreen().Height;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const Vector2 movement = pixels / static_cast<float>(strokes);
        const Vector2 from =
            FreePoint(std::max(strip, -movement.y), top - std::max(movement.y, 0.0f), {StartX(movement.x)});
        Stroke(from, movement);
    }
}

void Player::Pinch(float pixels) {
    const int strokes = StrokesFor(pixels);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const float growth = pixels / static_cast<float>(strokes * StrokeSteps);
        float gap = PinchGap + std::max(-growth * (StrokeSteps + 1), 0.0f);
        const float y = FreePoint(0, GetScene().GetScreen().Height, {StartX(gap), StartX(-gap)}).y;
        Step(TwoFingers(TouchPhase::Began, y, gap));
        for (int step = 0; step <= StrokeSteps; ++step) {
            gap += growth;
            Step(TwoFingers(TouchPhase::Moved, y, gap, growth));
        }
        Step(TwoFingers(TouchPhase::Ended, y, gap));
        Step();
    }
}

void Player::Back() {
    Step({.BackPressed = true});
}

void Player::LoseFocus() {
    game_->LoseFocus();
}

/// The camera follows a finger one step late, so the finger goes one step further than the movement that is meant.
void Player::Stroke(Vector2 from, Vector2 movement) {
    TouchDown(from);
    MoveTo(from + movement * (static_cast<float>(StrokeSteps + 1) / StrokeSteps), StrokeSteps + 1);
    Lift();
}

/// A point in the first column, at a height between the two at which all the columns are clear of the interface.
Vector2 Player::FreePoint(float lowest, float highest, std::initializer_list<float> columns) {
    Vector2 point{*columns.begin(), 0};
    const auto findHeight = [&] {
        return std::ranges::any_of(std::array{0.5f, 0.7f, 0.3f, 0.9f, 0.1f}, [&](float share) {
            point.y = glm::mix(lowest, highest, share);
            return std::ranges::all_of(columns, [&](float x) { return IsClear({x, point.y}); });
        });
    };
    WaitUntil(findHeight, "the interface to uncover the room");
    return point;
}

bool Player::IsClear(Vector2 point) {
    return !GetScene().Find("UI Root").Get<Canvas>().HitTest(point);
}

}  // namespace Pellmire
