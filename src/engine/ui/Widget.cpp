/*
 * Reads the settings that widgets have in common and works out where a widget lies on the screen.
 * For that, its area goes from the owner's frame to the world, then through the nearest camera to
 * pixels.
 */
#include "engine/ui/Widget.h"

#include "engine/content/Field.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Pellmire {

Rect Widget::ScreenRect() const {
    return ToScreen(Owner(), Area());
}

void Widget::LoadShared(const Field& settings) {
    offset_ = settings["offset"].Vec2(Vector2(0));
    // Without this entry the shadow keeps its clear colour, which means none.
    if (const Field shadow = settings["shadow"]) {
        shadow.Allow({"color", "offset", "blur"});
        shadow_ = {shadow["color"].AsColor(), shadow["offset"].Vec2(Vector2(0)), shadow["blur"].Number(0)};
    }
}

Rim Widget::ReadRim(const Field& settings) {
    if (!settings) return {};
    settings.Allow({"width", "color"});
    // A negative width counts as 0.
    return {settings["color"].AsColor(), glm::max(0.0f, settings["width"].Number())};
}

bool MeansScreen(const Field& size) {
    return size.IsScalar() && size.Text() == "screen";
}

Vector2 ReadSize(const Field& size, const Scene& scene) {
    return MeansScreen(size) ? Canvas::Area(scene).Size() : size.Vec2();
}

Rect ToScreen(const Object& object, const Rect& area) {
    // The search starts at the object itself, then climbs its parents.
    const Camera* camera = Nearest<Camera>(&object);
    if (!camera) throw std::runtime_error(object.Path() + " lies under no camera");
    const Bounds world = Bounds{{area.Min, 0}, {area.Max, 0}}.Transformed(object.WorldMatrix());
    return {Vector2(camera->WorldToScreenPoint(world.Min)), Vector2(camera->WorldToScreenPoint(world.Max))};
}

}  // namespace Pellmire
