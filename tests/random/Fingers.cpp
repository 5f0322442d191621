/*
 * Turns dice rolls into touch gestures and plays them on the player step by step. A gesture picks
 * its points first, at random or from the buttons and parts now shown, and describes each finger
 * as a stroke; Perform then builds one Input per step from the strokes. Every roll comes from the
 * shared dice, so an added or reordered roll changes the whole play that a seed gives.
 */
#include "random/Fingers.h"

#include <algorithm>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Pellmire {
namespace {

/// How many covered or unseen things the player tries before it aims at nothing.
constexpr int Tries = 12;
constexpr int LongestStrokeSteps = 30;

Rect WholeScreen(Player& player) {
    return {{0, 0}, {Screen::Width, player.GetScene().GetScreen().Height}};
}

template <class T>
std::vector<T*> ShownUnder(Object& root) {
    std::vector<T*> found;
    root.ForEachShown([&](Object& object) {
        if (T* component = object.TryGet<T>()) found.push_back(component);
    });
    return found;
}

}  // namespace

void Fingers::TapButton() {
    Tap(ButtonPoint());
}

void Fingers::TapPart() {
    Tap(PartPoint());
}

void Fingers::TapAnywhere() {
    Tap(AnyPoint());
}

void Fingers::Tap(Vector2 point) {
    const int taps = dice_.OneIn(4) ? dice_.Range(2, 5) : 1;
    // Each tap is a gesture of its own, so the finger has lifted before it lands again.
    for (int tap = 0; tap < taps; ++tap) Perform({{point, point, 0, dice_.Range(1, 4)}});
}

void Fingers::Drag() {
    Perform({{AnyPoint(), AnyPoint(), 0, dice_.Range(2, LongestStrokeSteps)}});
}

void Fingers::Pinch() {
    const int steps = dice_.Range(5, LongestStrokeSteps);
    // The second finger lands up to two steps late and lifts up to two steps early or late. Even
    // in the shortest pinch, of five steps, it lands by step 2 and lifts no sooner than step 3, so
    // its stroke keeps some length.
    Perform(
        {{AnyPoint(), AnyPoint(), 0, steps}, {AnyPoint(), AnyPoint(), dice_.Range(0, 3), steps + dice_.Range(-2, 3)}});
}

void Fingers::Fumble() {
    std::vector<Stroke> strokes(dice_.OneIn(4) ? dice_.Range(1, Input::MaxTouches + 1) : 2);
    int landing = 0;
    for (Stroke& stroke : strokes) {
        stroke.From = dice_.OneIn(2) ? ButtonPoint() : PartPoint();
        stroke.To = dice_.OneIn(4) ? AnyPoint() : stroke.From;
        stroke.First = landing;
        landing += dice_.Range(0, 3);
        stroke.Last = stroke.First + dice_.Range(1, dice_.OneIn(3) ? LongestStrokeSteps : 4);
        if (dice_.OneIn(8)) stroke.Ending = TouchPhase::Canceled;
    }
    Perform(strokes, dice_.OneIn(3));
}

// Needs at least one stroke, and in each a Last above First, since the way is divided by their
// difference. From x = 0 to x = 90 with First 2 and Last 5, the finger lands at 0 in step 2, is at
// 30 in step 3 and lifts at 90 in step 5.
void Fingers::Perform(const std::vector<Stroke>& strokes, bool disturbed) {
    const int last = std::ranges::max(strokes, {}, &Stroke::Last).Last;
    for (int step = 0; step <= last; ++step) {
        Input input;
        for (int finger = 0; finger < std::ssize(strokes); ++finger) {
            const Stroke& stroke = strokes[finger];
            if (step < stroke.First || step > stroke.Last) continue;
            const Vector2 delta = (stroke.To - stroke.From) / static_cast<float>(stroke.Last - stroke.First);
            Touch touch{finger, TouchPhase::Moved, stroke.From + delta * static_cast<float>(step - stroke.First),
                        delta};
            if (stroke.From == stroke.To) touch.Phase = TouchPhase::Stationary;
            // Replaces the whole touch, so that a landing carries no delta.
            if (step == stroke.First) touch = {finger, TouchPhase::Began, stroke.From};
            if (step == stroke.Last) touch.Phase = stroke.Ending;
            input.Touches[input.TouchCount++] = touch;
        }
        // Comes to one back press on average over the last + 1 steps of a disturbed gesture.
        input.BackPressed = disturbed && dice_.OneIn(last + 1);
        if (disturbed && dice_.OneIn(2 * last)) player_.LoseFocus();
        player_.Step(input);
    }
}

Vector2 Fingers::AnyPoint() {
    const Vector2 size = WholeScreen(player_).Size();
    const float x = dice_.Range(0.0f, size.x);
    return {x, dice_.Range(0.0f, size.y)};
}

Vector2 Fingers::ButtonPoint() {
    Object& root = player_.GetScene().Find("UI Root");
    std::vector<Button*> buttons = ShownUnder<Button>(root);
    std::erase_if(buttons,
                  [&](const Button* button) { return !WholeScreen(player_).Contains(button->ScreenRect().Centre()); });
    for (int attempt = 0; attempt < Tries && !buttons.empty(); ++attempt) {
        const Button* button = dice_.Pick(buttons);
        const Vector2 point = button->ScreenRect().Centre();
        // A covered button fails the hit test and is dropped, so no later attempt draws it again.
        if (root.Get<Canvas>().HitTest(point) == &button->Owner()) return point;
        std::erase(buttons, button);
    }
    return AnyPoint();
}

Vector2 Fingers::PartPoint() {
    Scene& scene = player_.GetScene();
    const std::vector<Collider*> parts =
        ShownUnder<Collider>(scene.Find(scene.Find("TimeObject").IsShown() ? "TimeObject" : "GameObject"));
    for (int attempt = 0; attempt < Tries && !parts.empty(); ++attempt) {
        const Collider* part = dice_.Pick(parts);
        const Vector3 middle = TransformPoint(part->Owner().WorldMatrix(), part->Shape->Box().Centre());
        // The z tells whether the part lies in front of the camera. A rejected part stays in the
        // list and may be drawn again.
        const Vector3 point = InputManager::instance->MainCamera->WorldToScreenPoint(middle);
        // Now and then also a part that ought not to answer.
        if (point.z > 0 && WholeScreen(player_).Contains(point) && (part->Enabled || dice_.OneIn(4))) return point;
    }
    return AnyPoint();
}

}  // namespace Pellmire
