// What sprites and labels share: a rectangle on their object, in interface units, and a tint.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace Pellmire {

struct Rect {
    Vector2 Min{0};
    Vector2 Max{0};

    static Rect Around(Vector2 centre, Vector2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vector2 Centre() const { return (Min + Max) / 2.0f; }
    Vector2 Size() const { return Max - Min; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
};

/// A copy of a widget's shape that lies behind it. There is none while its colour is clear.
struct DropShadow {
    Color Shade{0};
    Vector2 Offset{0};
    float Blur = 0;
};

/// A line along a widget's edge: inside a sprite, outside a label's letters.
struct Rim {
    Color Shade{0};
    float Width = 0;
};

class Widget : public Component {
public:
    Vector2 Size() const { return {stretched_[0].value_or(size_.x), stretched_[1].value_or(size_.y)}; }
    void SetSize(Vector2 size) { size_ = size; }
    /// How an Anchor sizes the widget along x (0) or y (1); this holds over its own size.
    void Stretch(int axis, float length) { stretched_.at(axis) = length; }

    /// In the owner's frame.
    Rect Area() const { return Rect::Around(offset_, Size()); }
    /// In the pixels of `Screen`.
    Rect ScreenRect() const;

    const DropShadow& Shadow() const { return shadow_; }

    /// Multiplies the colours that the file gives. Its alpha also fades the widgets of the objects below.
    Color Tint{1};

protected:
    /// Reads `offset` and `shadow`.
    void LoadShared(const Field& settings);
    static Rim ReadRim(const Field& settings);

private:
    Vector2 size_{0};
    std::array<std::optional<float>, 2> stretched_;
    Vector2 offset_{0};
    DropShadow shadow_;
};

/// A size in a file: two numbers, one for both, or "screen".
Vector2 ReadSize(const Field& size, const Scene& scene);
bool MeansScreen(const Field& size);

/// The component of `object` or of its nearest ancestor that has one; null if none has.
template <class T>
T* Nearest(const Object* object) {
    for (; object; object = object->Parent()) {
        if (T* found = object->TryGet<T>()) return found;
    }
    return nullptr;
}

/// The box on the screen, in the pixels of `Screen`, round a rectangle in the frame of an object of the interface.
Rect ToScreen(const Object& object, const Rect& area);

}  // namespace Pellmire
