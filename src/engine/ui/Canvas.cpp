/*
 * Withholds the interface's touches from behaviours of higher Order, and turns some of them into
 * clicks. Takes assigns a finger by HitTest when it comes down, and the finger then stays with the
 * interface until it is lifted or cancelled, wherever it moves. A click is only noted in clicked_
 * while the touches are sorted, and ReadInput calls it afterwards.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace Pellmire {
namespace {

struct Hit {
    Object* Taker = nullptr;
    int Depth = std::numeric_limits<int>::min();
};

/// Goes through the tree in the order of drawing, so the last taker of the highest camera is the one in front.
void FindTaker(Object& object, Vector2 point, int depth, Hit& hit) {
    if (!object.IsShown()) return;
    const Panel* panel = object.TryGet<Panel>();
    if (panel && (panel->Alpha <= 0 || !panel->Touchable)) return;
    // The depth holds for everything below this camera, until another camera replaces it.
    if (const Camera* camera = object.TryGet<Camera>()) depth = camera->Depth;

    const Button* button = object.TryGet<Button>();
    // A blocking panel takes the point wherever it lies; buttons below it are visited later and so
    // replace it.
    const bool takes = (panel && panel->Blocks) || (button && button->ScreenRect().Contains(point));
    if (takes && depth >= hit.Depth) hit = {&object, depth};
    for (const auto& child : object.Children()) FindTaker(*child, point, depth, hit);
}

}  // namespace

Rect Canvas::Area(const Scene& scene) {
    return Rect::Around(Vector2(0), {Width, Width * scene.GetScreen().Ratio()});
}

void Canvas::Load(const Field& settings) {
    Component::Load(settings);
    // With a Ratio of 2 the area is 720 by 1440 and its top is at 720, so the scale of 1/720
    // brings the top edge to 1.
    Owner().SetLocalScale(Vector3(1 / Area(GetScene()).Max.y));
}

void Canvas::Awake() {
    takenFingers_.reserve(Input::MaxTouches);
    LayOutAnchors(Owner());
}

Object* Canvas::HitTest(Vector2 point) const {
    Hit hit;
    FindTaker(Owner(), point, 0, hit);
    return hit.Taker;
}

void Canvas::ReadInput(Input& input) {
    int kept = 0;
    for (int i = 0; i < input.TouchCount; ++i) {
        // Packs the remaining touches in place and in order. The write index cannot pass the read
        // index, so no unread touch is lost.
        if (!Takes(input.Touches[i])) input.Touches[kept++] = input.Touches[i];
    }
    input.TouchCount = kept;

    // Only now, so that the operation finds the input as the rest of the game will.
    const Button* clicked = std::exchange(clicked_, nullptr);
    if (clicked && clicked->OnClick) clicked->OnClick();
}

bool Canvas::Takes(const Touch& touch) {
    const auto forget = [&] {
        std::erase(takenFingers_, touch.Finger);
        if (touch.Finger == holdingFinger_) Release();
    };

    if (touch.Phase == TouchPhase::Began) {
        // A finger may begin again although its last end did not arrive; dropping it first avoids
        // a double entry and a button left held.
        forget();
        const Object* taker = HitTest(touch.Position);
        if (!taker) return false;
        takenFingers_.push_back(touch.Finger);
        // While one button is held, a second finger on another is still taken but presses nothing.
        if (Button* button = taker->TryGet<Button>(); button && button->Enabled && !held_) {
            held_ = button;
            holdingFinger_ = touch.Finger;
        }
    } else if (std::ranges::find(takenFingers_, touch.Finger) == takenFingers_.end()) {
        return false;
    }

    if (held_ && touch.Finger == holdingFinger_) {
        // The button may have been hidden, covered or disabled since the finger came down.
        held_->pressed_ = held_->Enabled && HitTest(touch.Position) == &held_->Owner();
        if (held_->pressed_ && touch.Phase == TouchPhase::Ended) clicked_ = held_;
    }
    // Comes last, since forgetting the holding finger clears held_, which the click above needs.
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) forget();
    return true;
}

void Canvas::OnFocusLost() {
    // The fingers stay in takenFingers_, so one that is still down remains the interface's but can
    // no longer click.
    Release();
}

void Canvas::Release() {
    if (held_) held_->pressed_ = false;
    held_ = nullptr;
}

}  // namespace Pellmire
