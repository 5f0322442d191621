/*
 * Measures a panel against the whole canvas area, even inside another panel, and hands changes of
 * its edges to the anchors below.
 */
#include "engine/ui/Panel.h"

#include "engine/content/Field.h"
#include "engine/ui/Canvas.h"

namespace Pellmire {

void Panel::Load(const Field& settings) {
    settings.Allow({"alpha", "blocks", "left", "right", "bottom", "top"});
    Alpha = settings["alpha"].Number(Alpha);
    Blocks = settings["blocks"].Flag(Blocks);
    LoadEdges(settings);
}

void Panel::LayOut() {
    LayOutAnchors(Owner());
}

Rect Panel::Area() const {
    const Rect screen = Canvas::Area(GetScene());
    // With only the top tied, at 1 and -100, the area is the screen less its upper 100 units.
    return {{Place(Edge::Left, screen).value_or(screen.Min.x), Place(Edge::Bottom, screen).value_or(screen.Min.y)},
            {Place(Edge::Right, screen).value_or(screen.Max.x), Place(Edge::Top, screen).value_or(screen.Max.y)}};
}

}  // namespace Pellmire
