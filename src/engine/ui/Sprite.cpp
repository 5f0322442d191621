/*
 * Turns a scene file's settings into the style that describes a sprite, and lets code swap the
 * picture later. Loading fills the part shared by widgets first, then the size, then the style.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Image.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"

namespace Pellmire {

void Sprite::Load(const Field& settings) {
    constexpr float DefaultSize = 100;
    // The painter cuts a radius down to half the shorter side.
    constexpr float FullyRound = 1e6f;

    settings.Allow({"size", "picture", "slice", "color", "fade", "round", "border", "shadow", "offset"});
    LoadShared(settings);
    SetSize(settings["size"] ? ReadSize(settings["size"], GetScene()) : Vector2(DefaultSize));
    // SetSize has only the area measured at loading, so this flag keeps the fact that the file
    // asked for the screen.
    style_.FillsScreen = MeansScreen(settings["size"]);
    if (settings["picture"]) style_.Picture = PictureName(GetScene().GetResources().GetAssets(), settings["picture"]);
    const Vector2 slice = settings["slice"].Vec2(Vector2(0));
    style_.SlicePixels = slice.x;
    style_.SliceUnits = slice.y;
    style_.Top = settings["color"].AsColor(Color(1));
    // With no fade given, both ends have the same colour.
    style_.Bottom = settings["fade"].AsColor(style_.Top);
    const Field round = settings["round"];
    style_.Round = round.IsScalar() && round.Text() == "full" ? FullyRound : round.Number(0);
    style_.Border = ReadRim(settings["border"]);
}

void Sprite::SetPicture(const std::string& name) {
    // Checked before the assignment, so a failed call leaves the old picture in place.
    if (!Image::Exists(GetScene().GetResources().GetAssets(), name)) {
        throw ContentError(Owner().Path() + ": unknown picture \"" + name + "\"");
    }
    style_.Picture = name;
}

}  // namespace Pellmire
