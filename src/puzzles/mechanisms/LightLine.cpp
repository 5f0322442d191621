/*
 * Charge spreads here through contact callbacks, which write CurrentType on a wire or on the bulb
 * contact it touches; Update then turns that number into the looks shown. Only a wire acts while
 * contact lasts, so poles and bulb contacts pass nothing on by themselves. A lost contact can
 * empty a piece, and contacts that remain may fill it again.
 */
#include "puzzles/mechanisms/LightLine.h"

#include "engine/content/Field.h"
#include "engine/scene/Object.h"

namespace Pellmire {
namespace {

// The names stand in the order of LineType's values, because the choice is cast straight to the
// enum.
LightLine::LineType TypeOf(const Field& field) {
    return static_cast<LightLine::LineType>(field.Choice({"battery-plus", "battery-minus", "bulb", "line"}));
}

void ShowAll(const std::vector<Object*>& looks, bool shown) {
    for (Object* look : looks) look->SetActive(shown);
}

}  // namespace

void LightLine::Load(const Field& settings) {
    if (settings.IsScalar()) {
        _LineType = TypeOf(settings);
        return;
    }
    settings.Allow({"type", "charge"});
    _LineType = TypeOf(settings["type"]);
    CurrentType = settings["charge"].Integer(0);
}

void LightLine::Start() {
    // This must come before ShowLooks, which hides looks: the walk covers shown objects only.
    Owner().ForEachShown([this](Object& object) {
        if (object.Name() == "Light0") LightOff.push_back(&object);
        if (object.Name() == "Light1") LightPlus.push_back(&object);
        if (object.Name() == "Light2") LightMinus.push_back(&object);
    });
    ShowLooks();
}

void LightLine::Update() {
    ShowLooks();
}

void LightLine::ShowLooks() const {
    // A charge that is none of the three, which only a file can give, leaves the looks as they are.
    if (CurrentType < -1 || CurrentType > 1) return;
    ShowAll(LightOff, CurrentType == 0);
    ShowAll(LightPlus, CurrentType == 1);
    ShowAll(LightMinus, CurrentType == -1);
}

void LightLine::OnContactStay(Object& other) {
    auto* line = other.TryGet<LightLine>();
    if (!line || _LineType != LineType::Line) return;
    switch (line->_LineType) {
        case LineType::Battery_Minus:
            CurrentType = -1;
            break;
        case LineType::Battery_Plus:
            CurrentType = 1;
            break;
        case LineType::Line:
            // A charge only fills an empty wire, and never overwrites one.
            if (CurrentType == 0) CurrentType = line->CurrentType;
            break;
        case LineType::Bulb:
            // A charge of 0 is written too, so the contact goes out with its wire.
            line->CurrentType = CurrentType;
            break;
    }
}

void LightLine::OnContactExit(Object& other) {
    const auto* line = other.TryGet<LightLine>();
    if (!line) return;
    // A wire empties when a pole or another wire leaves it, but not when a bulb contact does,
    // since that only takes charge. A bulb contact empties when a wire leaves; poles keep theirs.
    const bool drops = _LineType == LineType::Line ? line->_LineType != LineType::Bulb
                                                   : _LineType == LineType::Bulb && line->_LineType == LineType::Line;
    if (drops) CurrentType = 0;
}

}  // namespace Pellmire
