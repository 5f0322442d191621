/*
 * Moves alphas and angles by one frame's share per call, so a part has to be stepped once a frame
 * for its speed to hold.
 */
#include "interface/PanelParts.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Pellmire {

bool FadeIn(float& alpha, float perSecond) {
    alpha = std::min(alpha + perSecond * FrameTime, 1.0f);
    // The clamp yields exactly 1, so the comparison of floats is reliable, and later calls go on
    // returning true.
    return alpha == 1;
}

bool FadeOut(float& alpha, float perSecond) {
    alpha = std::max(alpha - perSecond * FrameTime, 0.0f);
    return alpha == 0;
}

void Spinner::Step() const {
    if (Target->IsShown()) Target->Rotate({0, 0, DegreesPerSecond * FrameTime});
}

void Notice::Bind(Label& label) {
    label_ = &label;
    Hide();
}

void Notice::Show() {
    label_->Owner().SetActive(true);
}

void Notice::Hide() {
    label_->Owner().SetActive(false);
    // Full alpha and a reset pulse let the next Show start its blinking afresh.
    label_->Tint.a = 1;
    alpha_.Reset();
}

void Notice::Step() {
    if (label_->Owner().IsActive()) label_->Tint.a = std::min(alpha_.Step(), 1.0f);
}

void Toggle::Set(bool on) const {
    On->SetActive(on);
    Off->SetActive(!on);
}

}  // namespace Pellmire
