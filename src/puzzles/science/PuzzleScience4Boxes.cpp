// The two bulb boxes: tiles picked up from the tray hover over the board, are laid on a free cell, and carry charge
// between the batteries and the bulbs through their wires.
#include <algorithm>
#include <span>

#include "engine/render/Effect.h"
#include "puzzles/mechanisms/LightLine.h"
#include "puzzles/mechanisms/Part.h"
#include "puzzles/science/PuzzleScience4.h"

namespace Pellmire {
namespace {

/// Both boxes stand square to the room, so they open to the same world rotations.
constexpr Quaternion BulbBox0LockShut{8.062369e-8f, 0.3826835f, -3.339543e-8f, 0.9238795f};
constexpr Quaternion BulbBox0LockOpened{0.2705981f, 0.2705981f, 0.6532815f, 0.6532815f};
constexpr Quaternion BulbBox0TopShut{8.062369e-8f, 0.3826835f, -3.339543e-8f, 0.9238795f};
/// The lids are hinged at the front and turn away from the bench, so that they never hide the sum from its view.
constexpr Quaternion BulbBox0TopOpened{0.8440060f, 0.1556514f, -0.3495988f, 0.3757756f};
constexpr float OpenRate = 3;
/// The lid follows the lock after this many seconds.
constexpr float LidAfterSeconds = 0.5f;

/// A picked-up tile hovers this high over its cell, or over its place in the tray.
constexpr float Lift = 0.05f;
constexpr float HoverSpeed = 0.3f;

void Burst(Object& effect, Vector3 at) {
    effect.SetLocalPosition(at);
    effect.SetActive(true);
    effect.Get<Effect>().Play();
}

template <std::size_t Count>
std::array<Object*, Count> Numbered(Object& group) {
    std::array<Object*, Count> parts{};
    for (std::size_t index = 0; index < Count; ++index) parts[index] = &group.Child(std::to_string(index));
    return parts;
}

std::vector<Object*> Tiles(Object& top, int count) {
    std::vector<Object*> tiles;
    for (int tile = 0; tile < count; ++tile) tiles.push_back(&top.Child("Line/" + std::to_string(tile)));
    return tiles;
}

std::vector<Object*> Joined(std::span<Object* const> one, std::span<Object* const> other) {
    std::vector<Object*> parts(one.begin(), one.end());
    parts.insert(parts.end(), other.begin(), other.end());
    return parts;
}

}  // namespace

PuzzleScience4::BulbBox::BulbBox(PuzzleScience4& stage, Object& box, const CameraPose& pose, int tiles,
                                 const std::vector<int>& contactsPerBulb)
    : Box(box),
      Top(box.Child("Top")),
      Lock(box.Child("Lock")),
      Pos(Numbered<CellCount>(Top.Child("Pos"))),
      Line(Tiles(Top, tiles)),
      Effect(Top.Child("Line/Effect")),
      Chosen(Top.Child("Line/Chosen")),
      Ordered(contactsPerBulb.size() == 2),
      View(stage, {.Pose = pose, .Entry = &Top, .Inner = Joined(Pos, Line)}) {
    for (int cell = 0; cell < CellCount; ++cell) Position[cell] = Pos[cell]->LocalPosition();
    for (Object* tile : Line) LinePosition.push_back(tile->LocalPosition());
    LineOnPosition.assign(Line.size(), -1);
    for (std::size_t bulb = 0; bulb < contactsPerBulb.size(); ++bulb) {
        Object& group = Top.Child("Bulb" + std::to_string(bulb));
        BulbLight.push_back(&group.Child("Glow"));
        Contacts.emplace_back();
        for (int contact = 0; contact < contactsPerBulb[bulb]; ++contact) {
            Contacts.back().push_back(&group.Child(std::to_string(contact)).Get<LightLine>());
        }
    }
    Top.ForEach([this](Object& part) {
        auto* line = part.TryGet<LightLine>();
        if (line && (line->_LineType == LightLine::LineType::Line || line->_LineType == LightLine::LineType::Bulb)) {
            Wires.push_back(line);
        }
    });
}

bool PuzzleScience4::BulbBox::IsLit(std::size_t bulb) const {
    const std::vector<LightLine*>& contacts = Contacts[bulb];
    if (Ordered) return contacts[0]->CurrentType == -1 && contacts[1]->CurrentType == 1;
    const auto count = [&](int charge) {
        return std::ranges::count(contacts, charge, [](const LightLine* line) { return line->CurrentType; });
    };
    const bool third = contacts.size() < 3 || count(0) == 1;
    return count(1) == 1 && count(-1) == 1 && third;
}

void PuzzleScience4::RestoreBox(BulbBox& box) {
    box.LineTouch = box.Clear = box.Open = false;
    box.TouchLine = 0;
    box.OpenTime = 0;
    // A tile hidden on its way when the stage was left comes back, and no charge is left over from the last visit to
    // light a bulb before a single tile is laid.
    for (std::size_t tile = 0; tile < box.Line.size(); ++tile) {
        box.Line[tile]->SetActive(true);
        box.Line[tile]->SetLocalPosition(box.LinePosition[tile]);
        box.LineOnPosition[tile] = -1;
    }
    SetTouchable(box.Line, false);
    for (LightLine* wire : box.Wires) wire->CurrentType = 0;
    box.PositionOnTile = {};
    box.Effect.SetActive(false);
    for (Object* glow : box.BulbLight) glow->SetActive(false);
    box.Lock.SetRotation(BulbBox0LockShut);
    box.Top.SetRotation(BulbBox0TopShut);
}

void PuzzleScience4::TapBox(BulbBox& box, Object& hit) {
    if (box.Clear) return;
    if (!box.View.IsOpen()) {
        // Every cell takes taps in the view, even one under a tile, which stands above it and so is hit first; and
        // every tile but one still in the air from the last visit.
        if (box.View.EnterIfHit(hit) && box.LineTouch) SetTouchable(*box.Line[box.TouchLine], false);
        return;
    }

    if (!box.LineTouch) {
        const auto tile = std::ranges::find(box.Line, &hit);
        if (tile == box.Line.end()) return;
        box.TouchLine = static_cast<int>(tile - box.Line.begin());
        box.LineTouch = true;
        SetTouchable(hit, false);
        const int cell = box.LineOnPosition[box.TouchLine];
        if (cell >= 0) box.PositionOnTile[cell] = false;
        return;
    }

    const auto cellHit = std::ranges::find(box.Pos, &hit);
    if (cellHit == box.Pos.end()) return;
    const int cell = static_cast<int>(cellHit - box.Pos.begin());
    if (box.PositionOnTile[cell]) return;
    Object& tile = *box.Line[box.TouchLine];
    SetTouchable(tile, true);
    box.LineTouch = false;
    box.PositionOnTile[cell] = true;
    box.LineOnPosition[box.TouchLine] = cell;
    Burst(box.Effect, tile.LocalPosition());
    StartRoutine(LightPuzzleMove(box, box.TouchLine));
}

void PuzzleScience4::AnimateBox(BulbBox& box) {
    if (box.Open) {
        box.OpenTime += FrameTime;
        SwingTowards(box.Lock, BulbBox0LockOpened, OpenRate);
        if (box.OpenTime > LidAfterSeconds) SwingTowards(box.Top, BulbBox0TopOpened, OpenRate);
    }
    box.Chosen.SetActive(box.LineTouch && !box.Clear);
    if (box.LineTouch) box.Chosen.SetLocalPosition(box.Line[box.TouchLine]->LocalPosition());
    if (!box.View.IsOpen() || box.Clear) return;

    if (box.LineTouch) {
        const int cell = box.LineOnPosition[box.TouchLine];
        Vector3 above = cell >= 0 ? box.Position[cell] : box.LinePosition[box.TouchLine];
        above.y += Lift;
        SlideTowards(*box.Line[box.TouchLine], above, HoverSpeed);
    }

    bool allLit = true;
    for (std::size_t bulb = 0; bulb < box.BulbLight.size(); ++bulb) {
        const bool lit = box.IsLit(bulb);
        box.BulbLight[bulb]->SetActive(lit);
        allLit = allLit && lit;
    }
    if (!allLit) return;
    box.Clear = true;
    box.View.SetCleared(true);
    StartRoutine(LightPuzzleClearMotion(box));
}

Routine PuzzleScience4::LightPuzzleMove(BulbBox& box, int tile) {
    Object& line = *box.Line[tile];
    co_await Seconds(0.5f);
    line.SetActive(false);
    line.SetLocalPosition(box.Position[box.LineOnPosition[tile]]);
    co_await Seconds(0.5f);
    box.Effect.SetActive(false);
    co_await Seconds(0.1f);
    Burst(box.Effect, line.LocalPosition());
    co_await Seconds(0.5f);
    line.SetActive(true);
    co_await Seconds(0.5f);
    box.Effect.SetActive(false);
}

Routine PuzzleScience4::LightPuzzleClearMotion(BulbBox& box) {
    co_await Seconds(0.5f);
    // Only this box's view, as with the rucksack.
    box.View.Leave();
    co_await Seconds(1);
    box.Open = true;
}

}  // namespace Pellmire
