// The small moving and switching parts that the panels are made of.
#pragma once

#include "core/Pulse.h"

namespace Pellmire {

class Label;

/// Each moves an alpha by one frame, holds it at its end, and tells whether it has got there.
bool FadeIn(float& alpha, float perSecond);
bool FadeOut(float& alpha, float perSecond);

/// Something that turns about its own z axis for as long as it is shown.
struct Spinner {
    Object* Target = nullptr;
    float DegreesPerSecond = 0;

    void Step() const;
};

/// A line of the game screen that blinks for a while.
class Notice {
public:
    void Bind(Label& label);
    void Show();
    void Hide();
    void Step();

private:
    Label* label_ = nullptr;
    Pulse alpha_{0.5f, 1};
};

/// A switch that is drawn as two objects, of which one is shown at a time.
struct Toggle {
    Object* On = nullptr;
    Object* Off = nullptr;

    void Set(bool on) const;
};

}  // namespace Pellmire
