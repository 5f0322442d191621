/*
 * Keeps the power flag and the quarter turns of a wire piece. Contacts spread the flag; SetRotate,
 * ColliderOff and Straighten clear it; Update turns a tile and then shows the look that fits the
 * flag. Load must come before Awake, which goes by the type when it fetches the two looks.
 */
#include "puzzles/arcade/ElectricWire.h"

#include "engine/content/Field.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

constexpr float TurnDegreesPerSecond = 180;
constexpr float QuarterDegrees = 90;
/// On the way from the last quarter back to 0 a tile turns on past 270 until its angle wraps below this.
constexpr float WrapDegrees = 200;
constexpr int Quarters = 4;

}  // namespace

void ElectricWire::Load(const Field& settings) {
    const auto type = [](const Field& field) { return static_cast<Type>(field.Choice({"start", "pipe", "end"})); };
    if (settings.IsScalar()) {
        _Type = type(settings);
        return;
    }
    settings.Allow({"type", "on"});
    _Type = type(settings["type"]);
    ElectricOn = settings["on"].Flag(false);
}

void ElectricWire::Awake() {
    _Collider = &Owner().Get<Trigger>();
    if (_Type != Type::Pipe) return;
    PacLineTypeALight = {&Owner().Child("0"), &Owner().Child("1")};
    PacLineTypeALight[1]->SetActive(false);
}

void ElectricWire::Update() {
    if (_Type != Type::Pipe) return;
    if (Rotate) Turn();
    PacLineTypeALight[0]->SetActive(!ElectricOn);
    PacLineTypeALight[1]->SetActive(ElectricOn);
}

void ElectricWire::Turn() {
    const float target = static_cast<float>(NowRotate) * QuarterDegrees;
    // For quarters 1 to 3 the angle climbs to the target. Quarter 0 is reached from 270 through
    // 360: the angle stays above 200 until it wraps to about 0, and then the snap below ends the
    // turn exactly.
    const bool turning = NowRotate == 0 ? degrees_ > WrapDegrees : degrees_ < target;
    if (!turning) {
        Rotate = false;
        SetDegrees(target);
        return;
    }
    float degrees = degrees_ + TurnDegreesPerSecond * FrameTime;
    if (degrees >= 360) degrees -= 360;
    SetDegrees(degrees);
}

void ElectricWire::SetDegrees(float degrees) {
    degrees_ = degrees;
    Owner().SetLocalEulerAngles({0, degrees, 0});
}

void ElectricWire::OnContactStay(Object& other) {
    if (_Type != Type::Pipe || Rotate) return;
    auto* wire = other.TryGet<ElectricWire>();
    if (!wire) return;
    // After these two lines both pieces are on if either was; contact never takes power away.
    if (ElectricOn) wire->ElectricOn = true;
    if (wire->ElectricOn) ElectricOn = true;
}

void ElectricWire::SetRotate() {
    if (_Type != Type::Pipe) return;
    ElectricOn = false;
    Rotate = true;
    PacLineTypeALight[0]->SetActive(true);
    PacLineTypeALight[1]->SetActive(false);
    NowRotate = (NowRotate + 1) % Quarters;
}

Routine ElectricWire::ColliderOff() {
    _Collider->Enabled = false;
    // With the trigger off, no powered neighbour can light the piece again during the wait.
    ElectricOn = false;
    co_await Seconds(DropSeconds);
    _Collider->Enabled = true;
}

void ElectricWire::Straighten() {
    NowRotate = 0;
    ElectricOn = false;
    SetDegrees(0);
}

}  // namespace Pellmire
