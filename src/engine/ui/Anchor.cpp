/*
 * Turns tied edges into positions. Anchored stores the ties and calls the virtual LayOut after a
 * change; Anchor's version moves its own object, while other kinds may pass the change on to the
 * anchors below them. An anchor measures against the nearest panel above it, or the canvas area if
 * there is none, then converts the result into its parent's frame, where local positions are
 * counted.
 */
#include "engine/ui/Anchor.h"

#include "engine/content/Field.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"

namespace Pellmire {
namespace {

/// The matrix from an object's frame to that of an ancestor. Going by way of the world would fail at a scale of 0.
Matrix Relative(const Object* object, const Object* ancestor) {
    Matrix matrix{1};
    // Each parent's pose goes on the left, as it applies after those below it. With a null
    // ancestor the walk goes on to the top of the tree.
    for (; object && object != ancestor; object = object->Parent()) matrix = object->LocalPose().ToMatrix() * matrix;
    return matrix;
}

}  // namespace

void Anchored::SetAbsolute(Edge edge, float absolute) {
    Tie(edge).Absolute = absolute;
    LayOut();
}

void Anchored::SetRelative(Edge edge, float relative) {
    Tie(edge).Relative = relative;
    LayOut();
}

AnchorPoint& Anchored::Tie(Edge edge) {
    std::optional<AnchorPoint>& point = points_.at(static_cast<int>(edge));
    // The far edges start at 1, so SetAbsolute(Edge::Right, -20) on an untied edge means 20 units
    // inside the right side.
    if (!point) point = AnchorPoint{edge == Edge::Right || edge == Edge::Top ? 1.0f : 0.0f, 0};
    return *point;
}

void Anchored::LoadEdges(const Field& settings) {
    // A list gives the relative and absolute parts; a single number sets the absolute part alone.
    // A setting that is absent leaves the edge as it was.
    const auto read = [&](Edge edge, const Field& point) {
        if (point.IsList()) {
            Tie(edge) = {point.Vec2().x, point.Vec2().y};
        } else if (point) {
            Tie(edge).Absolute = point.Number();
        }
    };
    read(Edge::Left, settings["left"]);
    read(Edge::Right, settings["right"]);
    read(Edge::Bottom, settings["bottom"]);
    read(Edge::Top, settings["top"]);
    LayOut();
}

std::optional<float> Anchored::Place(Edge edge, const Rect& within) const {
    const std::optional<AnchorPoint>& point = Point(edge);
    if (!point) return std::nullopt;
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    // From -360 with a size of 720, a relative 1 and an absolute -20 give -360 + 720 - 20 = 340.
    return within.Min[axis] + within.Size()[axis] * point->Relative + point->Absolute;
}

void Anchor::Load(const Field& settings) {
    settings.Allow({"left", "right", "bottom", "top"});
    LoadEdges(settings);
}

void Anchor::LayOut() {
    // The search starts at the parent, so a panel on the anchor's own object does not serve as its
    // frame.
    const Panel* panel = Nearest<Panel>(Owner().Parent());
    const Component* frame = panel;
    if (!frame) frame = Nearest<Canvas>(Owner().Parent());
    const Rect area = panel ? panel->Area() : Canvas::Area(GetScene());
    const Matrix toParent = Inverse(Relative(Owner().Parent(), frame ? &frame->Owner() : nullptr));

    Vector3 position = Owner().LocalPosition();
    for (const int axis : {0, 1}) {
        const std::optional<float> low = Place(axis == 0 ? Edge::Left : Edge::Bottom, area);
        const std::optional<float> high = Place(axis == 0 ? Edge::Right : Edge::Top, area);
        // Uses only the axis's own scale and shift, which relies on the parent's axes staying in
        // line with the frame's. For a parent at 100 with scale 0.5, the place 200 becomes 2 * 200
        // - 200 = 200.
        const auto inParent = [&](float place) { return toParent[axis][axis] * place + toParent[3][axis]; };
        if (low && high) {
            position[axis] = inParent((*low + *high) / 2);
            for (const auto& component : Owner().Components()) {
                if (auto* widget = dynamic_cast<Widget*>(component.get())) {
                    // The length is absolute because a mirrored parent swaps the two ends.
                    widget->Stretch(axis, glm::abs(inParent(*high) - inParent(*low)));
                }
            }
        } else if (low) {
            position[axis] = inParent(*low);
        } else if (high) {
            position[axis] = inParent(*high);
        }
    }
    Owner().SetLocalPosition(position);
}

void LayOutAnchors(Object& top) {
    top.ForEach([](Object& object) {
        if (auto* anchor = object.TryGet<Anchor>()) anchor->LayOut();
    });
}

}  // namespace Pellmire
