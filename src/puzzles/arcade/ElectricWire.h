// A piece of the arcade machine's wire board: the power source, a tile that turns by quarter turns, or one of the
// terminals. Power is one flag a piece. It passes between pieces whose triggers touch, and only a tile passes it on,
// so it spreads from the source along touching tiles until a tap takes it away again.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Pellmire {

class Trigger;

class ElectricWire : public Behaviour {
public:
    enum class Type { Start, Pipe, End };

    /// Seconds for which ColliderOff keeps a piece out of touch.
    static constexpr float DropSeconds = 0.5f;

    /// `ElectricWire: pipe`, or `ElectricWire: {type: start, on: true}` for a source that is powered from the start.
    void Load(const Field& settings) override;
    void Awake() override;
    void Update() override;
    /// Power goes both ways between a tile and a piece that it touches, unless the tile is turning.
    void OnContactStay(Object& other) override;

    /// A tile starts its next quarter turn, and goes dark until a powered neighbour lights it again.
    void SetRotate();
    /// Drops the piece's power, and keeps it out of touch for DropSeconds.
    Routine ColliderOff();
    /// Puts a tile back at 0 degrees, unpowered. A tile in mid-turn stops there.
    void Straighten();

    /// The angle about its own y axis that a tile stands at, from 0 to 360.
    float Degrees() const { return degrees_; }

    Type _Type = Type::Pipe;
    bool ElectricOn = false;
    /// The tile is turning towards NowRotate quarters.
    bool Rotate = false;
    int NowRotate = 0;
    /// A tile's unlit and lit looks, its children "0" and "1".
    std::array<Object*, 2> PacLineTypeALight{};
    /// What it touches its neighbours by.
    Trigger* _Collider = nullptr;

private:
    void Turn();
    void SetDegrees(float degrees);

    float degrees_ = 0;
};

}  // namespace Pellmire
