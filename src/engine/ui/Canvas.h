// The root of the interface, beside its orthographic camera. It scales the interface to the screen, drives the
// buttons, and keeps the touches that begin on the interface from the rest of the game.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace Pellmire {

class Button;
struct Touch;

class Canvas : public Behaviour {
public:
    /// In interface units. The origin is the centre of the screen, and y is up.
    static constexpr float Width = 720;
    static Rect Area(const Scene& scene);

    void Load(const Field& settings) override;
    void Awake() override;
    void ReadInput(Input& input) override;
    void OnFocusLost() override;
    int Order() const override { return -1000; }
    bool CanBeHeld() const override { return false; }

    /// The object of the button or blocking panel that would take a touch at a point in the pixels of `Screen`; null
    /// if the touch would reach the room.
    Object* HitTest(Vector2 point) const;

private:
    /// Follows one touch, and tells whether it belongs to the interface.
    bool Takes(const Touch& touch);
    void Release();

    std::vector<int> takenFingers_;
    /// One button is held at a time.
    Button* held_ = nullptr;
    int holdingFinger_ = 0;
    Button* clicked_ = nullptr;
};

}  // namespace Pellmire
