// Boxes that only meet other such boxes: at every step the behaviours of both objects hear of each pair that overlaps,
// and once of a pair that has parted. Rays pass through them, so a part can take taps on other shapes than it touches
// by.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Trigger : public Behaviour {
public:
    /// The cube of side 1 about the origin, carried by `Frame` into the object's own.
    struct Box {
        Matrix Frame{1};

        static Box Of(Vector3 centre, Vector3 size);
    };

    Trigger() = default;
    explicit Trigger(std::vector<Box> boxes) : Boxes(std::move(boxes)) {}

    std::vector<Box> Boxes;
    /// Off, or hidden with its object, it touches nothing.
    bool Enabled = true;

    bool Touches() const { return Enabled && IsShown() && !Boxes.empty(); }

    /// Its file gives each box a size and a place, in the units and frame of the entry's own shapes.
    void Load(const Field& settings) override;
    void Fit(const Matrix& fileFrame) override;
    void Awake() override;
    bool IsStepped() const override { return false; }
};

/// Whether any box of one overlaps any box of the other, where their objects stand now; boxes that only touch count.
bool Overlap(const Trigger& one, const Trigger& other);

}  // namespace Pellmire
