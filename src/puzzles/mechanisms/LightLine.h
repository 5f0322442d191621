// A conducting piece of a bulb box's board: a battery pole, one contact of a bulb, or a wire on a tile. Each holds a
// charge, plus, minus or none, and passes it on through its trigger: a pole forces its sign on the wires it touches, a
// charge runs along touching wires into empty ones, and a wire sets the charge of the bulb contact it touches. The
// board as a whole is whatever touches; the stage reads its bulb contacts to light the bulbs.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Pellmire {

class LightLine : public Behaviour {
public:
    enum class LineType { Battery_Plus, Battery_Minus, Bulb, Line };

    /// `LightLine: line`, or `LightLine: {type: bulb, charge: 1}` for one that starts charged.
    void Load(const Field& settings) override;
    /// Finds its looks among the shown objects at and under its own: "Light0" uncharged, "Light1" plus, "Light2" minus.
    void Start() override;
    void Update() override;
    void OnContactStay(Object& other) override;
    void OnContactExit(Object& other) override;

    LineType _LineType = LineType::Line;
    /// 1 plus, -1 minus, 0 none.
    int CurrentType = 0;
    std::vector<Object*> LightOff, LightPlus, LightMinus;

private:
    void ShowLooks() const;
};

}  // namespace Pellmire
