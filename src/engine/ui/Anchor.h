// Ties an object to the edges of its panel, so that one layout serves every shape of screen.
#pragma once

#include <array>
#include <optional>

#include "engine/ui/Widget.h"

namespace Pellmire {

enum class Edge { Left, Right, Bottom, Top };

/// A place along one axis of a rectangle: a part of the way from its left or bottom (0 to 1), plus interface units.
struct AnchorPoint {
    float Relative = 0;
    float Absolute = 0;
};

/// A component with four edges, each of which may be tied. A change is laid out at once.
class Anchored : public Component {
public:
    /// An edge that was not tied is tied to the same edge of the rectangle.
    void SetAbsolute(Edge edge, float absolute);
    void SetRelative(Edge edge, float relative);
    const std::optional<AnchorPoint>& Point(Edge edge) const { return points_.at(static_cast<int>(edge)); }

    virtual void LayOut() = 0;

protected:
    void LoadEdges(const Field& settings);
    /// Where the edge lies in a rectangle, if it is tied.
    std::optional<float> Place(Edge edge, const Rect& within) const;

private:
    AnchorPoint& Tie(Edge edge);

    std::array<std::optional<AnchorPoint>, 4> points_;
};

/// Sets its object's local position. One edge of an axis puts the object's origin there; both put it midway and
/// stretch its sprite and label between them.
class Anchor : public Anchored {
public:
    void Load(const Field& settings) override;
    void LayOut() override;
};

/// Applies every anchor at and below an object, hidden or not.
void LayOutAnchors(Object& top);

}  // namespace Pellmire
