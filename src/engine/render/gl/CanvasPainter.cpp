/*
 * Walks the objects below a camera and turns their sprites and labels into textured quads. Draw
 * sets the blending state and hands over to Painting, whose Paint goes down the tree with a copy
 * of the inherited transform, tint and grey. PaintSprite and PaintLabel place each widget in
 * pixels, ask the atlas for texels and pass parts to the batch through AddPart. Quads are blended
 * in the order in which they are added, so parents lie under their children. Texels must be
 * batched before the atlas is asked for more, since it may empty itself.
 */
#include "engine/render/gl/CanvasPainter.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/gl/CanvasAtlas.h"
#include "engine/render/gl/CanvasBatch.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace Pellmire {
namespace {

constexpr float PressedScale = 0.94f;
constexpr float PressedBrightness = 0.86f;
constexpr float DisabledGrey = 0.7f;
/// In pixels.
constexpr float EdgeSoftness = 1.5f;
// Compared with half of the shorter side, in pixels.
constexpr float SmallestSprite = 0.05f;
// In pixels; larger letters are stretched from this size.
constexpr float LargestLetter = 400;

/// What an object hands down to those below it.
struct Inherited {
    /// From the world to the viewport's pixels.
    Matrix ToPixels{1};
    Color Tint{1};
    float Grey = 0;
};

/// A widget's own frame, measured in pixels: a length in units is multiplied by `Scale` first.
struct Placement {
    Vector2 Origin{0};
    Vector2 Right{1, 0};
    Vector2 Up{0, 1};
    Vector2 Scale{1};

    // Splits the matrix into unit axes and their lengths. The lower limit on the lengths keeps a
    // widget scaled to nothing from dividing by zero.
    static Placement Of(const Matrix& toPixels, Vector2 centre) {
        const Vector2 right(toPixels[0]);
        const Vector2 up(toPixels[1]);
        const Vector2 scale = glm::max(Vector2(glm::length(right), glm::length(up)), 1e-6f);
        return {Vector2(TransformPoint(toPixels, Vector3(centre, 0))), right / scale.x, up / scale.y, scale};
    }
    Vector2 At(Vector2 pixels) const { return Origin + Right * pixels.x + Up * pixels.y; }
    float MeanScale() const { return (Scale.x + Scale.y) / 2; }
};

// The blend function adds the source colour as it is, so alpha has to be multiplied in beforehand:
// (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0).
Color Premultiplied(Color color) {
    return {Vector3(color) * color.a, color.a};
}

// Corners 0 to 3 give (0, 0), (1, 0), (0, 1) and (1, 1), the order that CanvasBatch::Add expects.
Vector2 CornerOf(int corner) {
    return {corner & 1, corner >> 1};
}

}  // namespace

class CanvasPainter::Painting {
public:
    // The callback holds on to `this`, so a Painting must stay at one address; CanvasPainter keeps
    // it behind a pointer.
    explicit Painting(const Assets& assets) : fonts_(assets), atlas_(assets, [this] { batch_.Flush(atlas_); }) {}

    int Draw(const Camera& camera, Vector2 size) {
        screen_ = {Vector2(0), size};
        // Moves -1 to 0 and 1 to the full size, so in a viewport 800 wide the middle lands on 400.
        // Pixels count from the viewport's own corner.
        const Matrix clipToPixels = Pose{Vector3(size / 2.0f, 0), {}, Vector3(size / 2.0f, 1)}.ToMatrix();
        atlas_.BeginPass();
        batch_.Begin(size);
        Paint(camera.Owner(), {clipToPixels * camera.ProjectionMatrix() * camera.ViewMatrix()});
        batch_.Flush(atlas_);
        return batch_.DrawCalls();
    }

private:
    /// Whether anything within `reach` pixels of a place can be seen. What cannot never enters the atlas.
    bool InSight(const Placement& place, float reach) const {
        // Treats the widget as a circle round its origin, which holds however it is turned.
        return Rect{screen_.Min - reach, screen_.Max + reach}.Contains(place.Origin);
    }

    void Paint(const Object& object, Inherited state);
    void PaintSprite(const Sprite& sprite, const Inherited& state);
    void PaintPicture(const SpriteStyle& style, const Placement& place, const CanvasVertex& box, Color bottom);
    void PaintLabel(const Label& label, const Inherited& state);
    void PaintLetters(const TextLayout& layout, const Placement& place, float outline, CanvasVertex vertex);
    /// A part of a box. Its colour runs from `vertex.Fill` at the top of the box to `bottom`.
    void AddPart(const Placement& place, CanvasVertex vertex, Color bottom, const Rect& part, const Rect& texels);
    void AddPlainBox(const Placement& place, const CanvasVertex& box, Color bottom);

    Fonts fonts_;
    CanvasBatch batch_;
    CanvasAtlas atlas_;
    Rect screen_;
};

void CanvasPainter::Painting::Paint(const Object& object, Inherited state) {
    if (!object.IsShown()) return;
    if (const auto* panel = object.TryGet<Panel>()) state.Tint.a *= glm::clamp(panel->Alpha, 0.0f, 1.0f);
    if (state.Tint.a <= 0) return;

    const auto* button = object.TryGet<Button>();
    const Button::Look look = button ? button->CurrentLook() : Button::Look::Normal;
    if (look == Button::Look::Disabled) state.Grey = DisabledGrey;
    if (look == Button::Look::Pressed) {
        state.Tint *= Color(Vector3(PressedBrightness), 1);
        // Scaling about the object's position p takes a point x to 0.94 x + 0.06 p. With p at 100,
        // a point at 110 moves to 109.4 and p stays put.
        const Vector3 towardsCentre = object.Position() * (1 - PressedScale);
        state.ToPixels = glm::scale(glm::translate(state.ToPixels, towardsCentre), Vector3(PressedScale));
    }

    float alphaBelow = state.Tint.a;
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (!widget) continue;
        const Color tint = glm::clamp(widget->Tint, 0.0f, 1.0f);
        // Children take on the alpha of every widget here, but not its colour. With 0.8 inherited
        // and two widgets at 0.5, each widget is drawn at 0.4 and the children start from 0.2.
        alphaBelow *= tint.a;
        if (tint.a <= 0) continue;
        // WorldMatrix is applied afresh for each object, so the matrix handed down must remain one
        // from the world to pixels.
        const Inherited own{state.ToPixels * object.WorldMatrix(), state.Tint * tint, state.Grey};
        if (const auto* sprite = dynamic_cast<const Sprite*>(widget)) PaintSprite(*sprite, own);
        if (const auto* label = dynamic_cast<const Label*>(widget)) PaintLabel(*label, own);
    }
    state.Tint.a = alphaBelow;
    for (const auto& child : object.Children()) {
        // A child with a camera of its own is left out together with all below it.
        if (child->IsShown() && !child->TryGet<Camera>()) Paint(*child, state);
    }
}

void CanvasPainter::Painting::AddPart(const Placement& place, CanvasVertex vertex, Color bottom, const Rect& part,
                                      const Rect& texels) {
    const Color top = vertex.Fill;
    std::array<CanvasVertex, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 side = CornerOf(corner);
        vertex.FromCentre = glm::mix(part.Min, part.Max, side);
        vertex.Position = place.At(vertex.FromCentre);
        // Texel rows count from the top and pixels from the bottom, so y is turned over.
        vertex.Texel = glm::mix(texels.Min, texels.Max, Vector2(side.x, 1 - side.y));
        // The blend depends on the height within the whole box, not within the part, so the nine
        // parts of a sliced picture join without a step. In a box of half height 20, y = 10 gives
        // three quarters of the top colour.
        vertex.Fill = glm::mix(bottom, top, glm::clamp(0.5f + vertex.FromCentre.y / vertex.HalfSize.y / 2, 0.0f, 1.0f));
        corners[corner] = vertex;
    }
    batch_.Add(corners);
}

void CanvasPainter::Painting::AddPlainBox(const Placement& place, const CanvasVertex& box, Color bottom) {
    if (box.Fill.a + bottom.a + box.BorderFill.a <= 0) return;
    // The edge fades half inside and half outside the box, so a softness of 1.5 needs 0.75 pixels
    // more on each side.
    const Vector2 reach = box.HalfSize + box.Softness / 2;
    AddPart(place, box, bottom, {-reach, reach}, {CanvasAtlas::White(), CanvasAtlas::White()});
}

void CanvasPainter::Painting::PaintSprite(const Sprite& sprite, const Inherited& state) {
    const SpriteStyle& style = sprite.Style();
    Placement place = Placement::Of(state.ToPixels, sprite.Area().Centre());
    CanvasVertex box;
    box.HalfSize = sprite.Size() * place.Scale / 2.0f;
    if (style.FillsScreen) {
        // The sprite's position and rotation are dropped, but its scale still sizes the border and
        // the rounding. The extra half size below pushes the soft edge out of view.
        place = {screen_.Centre(), {1, 0}, {0, 1}, place.Scale};
        box.HalfSize = screen_.Size() / 2.0f + EdgeSoftness;
    }
    const float shortest = glm::min(box.HalfSize.x, box.HalfSize.y);
    const DropShadow& shadow = sprite.Shadow();
    // A box beyond the screen may still cast its shadow into it.
    const float shadowReach = (glm::length(shadow.Offset) + shadow.Blur) * place.MeanScale();
    if (shortest < SmallestSprite || !InSight(place, glm::length(box.HalfSize) + shadowReach)) return;
    box.Radius = glm::clamp(style.Round * place.MeanScale(), 0.0f, shortest);
    box.Softness = EdgeSoftness;
    box.Grey = state.Grey;

    if (shadow.Shade.a > 0) {
        Placement behind = place;
        // The offset runs along the box's own axes, so the shadow turns with it.
        behind.Origin = place.At(shadow.Offset * place.Scale);
        CanvasVertex blurred = box;
        blurred.Softness += 2 * shadow.Blur * place.MeanScale();
        // A blur rounds off corners too; without this they would show as creases.
        blurred.Radius = glm::min(glm::max(box.Radius, blurred.Softness / 2), shortest);
        blurred.Fill = Premultiplied(shadow.Shade * state.Tint);
        AddPlainBox(behind, blurred, blurred.Fill);
    }

    // The border is set only now, after the shadow has copied the box, so the shadow has none.
    box.Fill = Premultiplied(style.Top * state.Tint);
    box.Border = style.Border.Width * place.MeanScale();
    box.BorderFill = Premultiplied(style.Border.Shade * state.Tint);
    const Color bottom = Premultiplied(style.Bottom * state.Tint);
    if (style.Picture.empty()) {
        AddPlainBox(place, box, bottom);
    } else {
        PaintPicture(style, place, box, bottom);
    }
}

void CanvasPainter::Painting::PaintPicture(const SpriteStyle& style, const Placement& place, const CanvasVertex& box,
                                           Color bottom) {
    const Vector2 half = box.HalfSize;
    if (style.SlicePixels <= 0) {
        AddPart(place, box, bottom, {-half, half}, atlas_.Picture(style.Picture, half * 2.0f));
        return;
    }

    // The limit of half the box keeps opposite rims from overlapping in a small one.
    const Vector2 rim = glm::min(style.SliceUnits * place.Scale, half);
    const Vector2 rimPart = style.SlicePixels / atlas_.PictureSize(style.Picture);
    // Asks for the size at which the rim alone would be sharp. A slice of 12 in a picture of 48 is
    // a quarter, so a rim of 10 pixels asks for 40 by 40, however far the middle is stretched.
    const Rect texels = atlas_.Picture(style.Picture, rim / rimPart);
    const Vector2 rimTexels = rimPart * texels.Size();
    const std::array cuts{-half, -half + rim, half - rim, half};
    const std::array texelCuts{texels.Min, texels.Min + rimTexels, texels.Max - rimTexels, texels.Max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddPart(place, box, bottom, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{texelCuts[x].x, texelCuts[2 - y].y}, {texelCuts[x + 1].x, texelCuts[3 - y].y}});
        }
    }
}

void CanvasPainter::Painting::PaintLabel(const Label& label, const Inherited& state) {
    const Placement place = Placement::Of(state.ToPixels, label.Area().Centre());
    // Tested before Layout, so a label out of sight is not laid out in this pass.
    if (!InSight(place, glm::length(label.Size() * place.Scale))) return;
    const TextLayout& layout = label.Layout(fonts_);
    const auto paint = [&](Color color, Vector2 offset, float outline) {
        if (color.a <= 0) return;
        Placement moved = place;
        moved.Origin = place.At(offset * place.Scale);
        PaintLetters(layout, moved, outline, {.Grey = state.Grey, .Fill = Premultiplied(color * state.Tint)});
    };
    // The shadow is as wide as the outlined letters. It goes first, then the outline, then the ink
    // on top.
    paint(label.Shadow().Shade, label.Shadow().Offset, label.Outline().Width);
    paint(label.Outline().Shade, Vector2(0), label.Outline().Width);
    paint(label.Ink(), Vector2(0), 0);
}

void CanvasPainter::Painting::PaintLetters(const TextLayout& layout, const Placement& place, float outline,
                                           CanvasVertex vertex) {
    // The size follows the vertical scale alone. Letters of 13.2 pixels use the images for 13, and
    // pixelsPerTexel stretches them by the rest, about 1.015.
    const float size = glm::min(CanvasAtlas::StoredSize(layout.Size * place.Scale.y), LargestLetter);
    if (size < 1) return;
    const Vector2 pixelsPerTexel = layout.Size * place.Scale / size / Vector2(CanvasAtlas::GlyphOversampling, 1);
    const bool upright = glm::abs(place.Right.y) < 1e-4f;
    for (const TextLayout::Placed& glyph : layout.Glyphs) {
        // Each letter is batched before the next is looked up, because Find may empty the atlas.
        const CanvasAtlas::Letter letter = atlas_.Find(fonts_, glyph.Shape, size, outline / layout.Size * size);
        Placement pen = place;
        pen.Origin = place.At(glyph.Position * place.Scale);
        // A baseline between two rows of pixels would blur every letter.
        if (upright) pen.Origin.y = glm::round(pen.Origin.y);
        // Half of the clear texel round the glyph is drawn too, or its edges would be cut.
        const Rect texels{letter.Texels.Min - 0.5f, letter.Texels.Max + 0.5f};
        // Bearing is the top left corner, while a part starts at the bottom left. For a bearing of
        // (2, 10) and a glyph of 8 by 12, the part runs from (1.5, -2.5) to (10.5, 10.5).
        const Vector2 corner = letter.Bearing + Vector2(-0.5f, 0.5f - texels.Size().y);
        AddPart(pen, vertex, vertex.Fill, {corner * pixelsPerTexel, (corner + texels.Size()) * pixelsPerTexel}, texels);
    }
}

CanvasPainter::CanvasPainter(const Assets& assets) : painting_(std::make_unique<Painting>(assets)) {}

// Defined here because unique_ptr needs the complete Painting to delete it.
CanvasPainter::~CanvasPainter() = default;

int CanvasPainter::Draw(const Camera& camera, Viewport viewport) {
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The atlas is bound to whichever unit is active, so this has to come before painting.
    glActiveTexture(GL_TEXTURE0);
    return painting_->Draw(camera, Vector2(viewport.Width, viewport.Height));
}

}  // namespace Pellmire
