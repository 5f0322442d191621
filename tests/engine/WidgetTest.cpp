/*
 * Tests interface widgets on content built from short texts: who gets a touch, how anchors and
 * labels lay themselves out, and which clip an animator plays. Build puts the text beneath an
 * object named Top and must come first, because the other helpers look Top up. Touches are then
 * fed in as whole scene steps, and what is left in the scene's input afterwards tells whether the
 * interface kept them. Buttons call an operation of the Listener on Top, which stores their text,
 * so a test can tell which one fired.
 */
#include <gmock/gmock.h>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace Pellmire {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The receiving end of "do: Listener.Hear"; the texts pile up in the order in which buttons fire,
// until Tap clears them.
struct Listener : Component {
    void Hear(const std::string& text) { Heard.push_back(text); }
    std::vector<std::string> Heard;
};

/// An interface on a screen of 720 by 1440 units.
class Widgets : public testing::Test {
protected:
    void Build(const std::string& parts) {
        // The component and its operation have to be registered before the content is built, since
        // an operation that is not known is an error at load.
        registry_.AddComponent<Listener>("Listener");
        registry_.AddOperation("Listener.Hear", &Listener::Hear);
        assets_.Put("test.yaml", "parts:\n- {name: Top, Camera: {orthographic: 1}, Canvas: {}, Listener: {}, parts: [" +
                                     parts + "]}");
        resources_.Build("test", scene_.Root());
        scene_.Step({});
    }

    Object& Ui(const std::string& path) { return scene_.Find("Top").Child(path); }
    std::vector<std::string>& Heard() { return scene_.Find("Top").Get<Listener>().Heard; }
    // The origin is the middle of the screen and a unit is 2160 / 1440 = 1.5 pixels, so {100, 200}
    // becomes the pixel {690, 1380}.
    static Vector2 Pixels(Vector2 units) { return units * 1.5f + Vector2(540, 1080); }

    /// One step with one finger; tells whether the touch reached the game.
    bool Finger(TouchPhase phase, Vector2 units) {
        scene_.Step({.Touches = {Touch{0, phase, Pixels(units)}}, .TouchCount = 1});
        // The interface takes its own touches out of the input during the step, so a count of one
        // means that the touch was left for the room.
        return scene_.GetInput().TouchCount == 1;
    }

    /// Who heard a tap: a button's text, "room", or "" if it was swallowed.
    std::string Tap(Vector2 units) {
        // Texts of earlier taps must go first, or the front of the list would name the wrong
        // button.
        Heard().clear();
        Finger(Began, units);
        // The answer rests on the release alone; what the first step returns is ignored.
        if (Finger(Ended, units)) return "room";
        return Heard().empty() ? "" : Heard().front();
    }

    void Wait(int steps) {
        while (steps-- > 0) scene_.Step({});
    }

    // The order of these members matters: the resources are made from the assets and the registry,
    // and the scene from the resources.
    Assets assets_{"assets"};
    Registry registry_;
    Resources resources_{assets_, registry_};
    Scene scene_{resources_, Screen{2160}, 1};
};

// The button gives no size of its own and takes the sprite's, so it covers 50 to 150 along x and
// 150 to 250 along y.
const std::string ButtonA = "{name: A, at: [100, 200], Sprite: {size: 100}, Button: {do: Listener.Hear, text: a}}";

TEST_F(Widgets, AButtonFiresOnlyOnAReleaseInsideIt) {
    Build(ButtonA);
    const Button& button = Ui("A").Get<Button>();
    // {145, 155} lies just inside the corner of the button, and {155, 200} is 5 units past its
    // right edge.
    EXPECT_EQ(Tap({145, 155}), "a");
    EXPECT_EQ(Tap({155, 200}), "room");

    // Where a touch begins decides whose it is until it ends. Sliding off gives the button its
    // normal look back, yet the room still does not get the touch.
    EXPECT_FALSE(Finger(Began, {100, 200}));
    EXPECT_EQ(button.CurrentLook(), Button::Look::Pressed);
    EXPECT_FALSE(Finger(Moved, {0, 0})) << "the touch stays the interface's";
    EXPECT_EQ(button.CurrentLook(), Button::Look::Normal);
    EXPECT_FALSE(Finger(Ended, {0, 0}));

    EXPECT_TRUE(Finger(Began, {0, 0}));
    EXPECT_TRUE(Finger(Ended, {100, 200})) << "the touch stays the room's";

    Finger(Began, {100, 200});
    Finger(Canceled, {100, 200});
    EXPECT_EQ(button.CurrentLook(), Button::Look::Normal);

    // Hiding a pressed button must neither fire it nor hand the rest of the touch to the room.
    Finger(Began, {100, 200});
    Ui("A").SetActive(false);
    EXPECT_FALSE(Finger(Ended, {100, 200}));
    // The list was last cleared by the second Tap, so this covers the release outside, the touch
    // begun outside, the cancelled one and the hidden button together.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Widgets, TwoFingersPressOneButtonAndLeaveAThirdToTheRoom) {
    Build(ButtonA + ", {name: B, Button: {size: 100, do: Listener.Hear, text: b}}");
    for (const TouchPhase phase : {Began, Ended}) {
        // Finger 4 is on A, finger 5 on B, and finger 6 on neither of them.
        scene_.Step({.Touches = {Touch{4, phase, Pixels({100, 200})}, Touch{5, phase, Pixels({0, 0})},
                                 Touch{6, phase, Pixels({0, -400})}},
                     .TouchCount = 3});
        // The touches that the interface keeps are removed and the remaining one moves up to index
        // 0, with its finger number unchanged.
        ASSERT_EQ(scene_.GetInput().TouchCount, 1);
        EXPECT_EQ(scene_.GetInput().Touches[0].Finger, 6);
    }
    // B is not heard although finger 5 came down and lifted on it: while A is pressed, a second
    // touch is kept from the room but presses nothing.
    EXPECT_THAT(Heard(), ElementsAre("a"));
}

TEST_F(Widgets, WhatIsInFrontTakesTheTouch) {
    Build("{name: Items, Camera: {orthographic: 1, depth: -1}, Button: {size: 50, do: Listener.Hear, text: item}}, " +
          ButtonA + R"(, {name: Dialog, Panel: {blocks: true}, parts: [
              {name: B, at: [-200, 0], Button: {size: 100, do: Listener.Hear, text: b}}]})");
    // The blocking panel comes after A and covers it, so the tap is swallowed without firing
    // anything.
    EXPECT_EQ(Tap({100, 200}), "");
    EXPECT_EQ(Tap({0, 0}), "");
    // Raising the depth of its own camera brings Items in front of the dialog.
    Ui("Items").Get<Camera>().Depth = 1;
    EXPECT_EQ(Tap({0, 0}), "item");

    scene_.HoldAllBut(&Ui("Dialog"));
    EXPECT_EQ(Tap({-200, 0}), "b") << "buttons work while the scene is held";

    // A panel faded out completely no longer blocks, and the button inside it cannot be pressed
    // either.
    Ui("Dialog").Get<Panel>().Alpha = 0;
    EXPECT_EQ(Tap({-200, 0}), "room");
    EXPECT_EQ(Tap({100, 200}), "a");
    Ui("A").Get<Button>().Enabled = false;
    // A disabled button does not fire, but the touch is still swallowed and does not reach the
    // room.
    EXPECT_EQ(Tap({100, 200}), "");
}

TEST_F(Widgets, AnchorsFollowTheirPanel) {
    Build(R"({name: P, Panel: {}, parts: [
        {name: Bar, Anchor: {left: 10, right: [0.5, 0], top: -70, bottom: [1, -150]}, Sprite: {size: 5}},
        {name: Group, at: [0, 100], scale: 2, hidden: true, parts: [{name: Pin, at: [7, 0], Anchor: {top: -20}}]}]})");
    // The panel spans -360 to 360 and -720 to 720. Left is -360 + 10 = -350 and right is the
    // middle, 0, so x is -175. Top is 720 - 70 = 650 and bottom is 720 - 150 = 570, so y is 610.
    EXPECT_EQ(Ui("P/Bar").LocalPosition(), Vector3(-175, 610, 0));
    const Rect bar = Ui("P/Bar").Get<Sprite>().ScreenRect();
    EXPECT_LT(glm::distance(bar.Min, Pixels({-350, 570})) + glm::distance(bar.Max, Pixels({0, 650})), 0.01f);
    // The anchor puts the pin at 720 - 20 = 700 in the panel. Its group stands at 100 with a scale
    // of 2, so the local height is (700 - 100) / 2 = 300. This must hold although the group is
    // hidden; x has no anchor and keeps its 7.
    EXPECT_EQ(Ui("P/Group/Pin").LocalPosition(), Vector3(7, 300, 0));

    Ui("P").Get<Panel>().SetAbsolute(Edge::Top, -80);
    // The panel's top is now 640, which puts the pin at 620 and gives (620 - 100) / 2 = 260.
    EXPECT_EQ(Ui("P/Group/Pin").LocalPosition(), Vector3(7, 260, 0));
    Ui("P/Bar").Get<Anchor>().SetRelative(Edge::Right, 1);
    // Right moves to 360, so the bar runs from -350 to 360: 710 wide with its middle at 5. It also
    // went down by 80 with the panel's top, from 610 to 530.
    EXPECT_EQ(Ui("P/Bar").LocalPosition(), Vector3(5, 530, 0));
    EXPECT_EQ(Ui("P/Bar").Get<Sprite>().Size(), Vector2(710, 80));
}

TEST_F(Widgets, AMistakeIsNamedAtLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"Button: {size: 9, do: Listener.Shout}", "unknown operation"},
        {"Button: {do: Listener.Hear}", "needs a size"},
        {"Sprite: {picture: nothing}", "unknown picture"},
        {"Label: {font: Gothic}", "unknown font"},
        {"Animator: [{tracks: {Nobody: [{time: 0}]}}]", "no such object"},
    };
    // Registers Listener and its operation; otherwise the entry without a size would fail on the
    // operation instead.
    Build("");
    for (const auto& [entry, message] : cases) {
        // Each wrong entry gets a file of its own, named after the message expected from it.
        assets_.Put(std::string(message) + ".yaml", entry);
        const auto build = [&, file = message] { resources_.Build(file, scene_.Root().AddChild("Wrong")); };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(Widgets, ALabelWrapsFirstAndThenShrinksToStayInItsBox) {
    Build("{name: L, Label: {size: 40, box: [300, 110]}}");
    Fonts fonts(assets_);
    Label& label = Ui("L").Get<Label>();
    // At size 40 the box holds two lines. A third line, or a single word wider than the box, is
    // possible only with smaller letters, and the last word does not fit even then.
    const struct {
        const char* Text;
        int Lines;
        bool Shrinks;
        bool Fits;
    } cases[] = {
        {"", 0, false, true},
        {"Look", 1, false, true},
        {"Look\nhere", 2, false, true},
        {"Look under the rug", 2, false, true},
        {"Предупреждение", 1, true, true},
        {"Look under the rug, and then behind the clock", 3, true, true},
        {"Antidisestablishmentarianistically", 1, true, false},
    };
    for (const auto& [text, lines, shrinks, fits] : cases) {
        SCOPED_TRACE(text);
        label.SetText(text);
        const TextLayout& layout = label.Layout(fonts);
        EXPECT_EQ(layout.Lines, lines);
        EXPECT_EQ(layout.Size < 40, shrinks);
        EXPECT_EQ(label.Fits(fonts), fits);
        for (const auto& [glyph, pen] : layout.Glyphs) {
            // A glyph's advance is a fraction of the font size, hence the multiplication. This is
            // asked of the last text as well, although it does not fit.
            EXPECT_TRUE(label.Area().Contains(pen));
            EXPECT_TRUE(label.Area().Contains(pen + Vector2(glyph.Advance, 0.8f) * layout.Size));
        }
    }
}

TEST_F(Widgets, EachScriptBreaksByItsOwnRulesAndFindsAFont) {
    Fonts fonts(assets_);
    // The number of glyphs on the first line of a box that is a little over three characters wide.
    const auto firstLine = [&](const char* text) {
        // At size 10 a full-width character takes 10 units, so three need 30 of the 34 and a
        // fourth would need 40.
        const TextLayout layout = LayOutText(fonts, text, {.Size = 10, .Align = {-1, 0}}, {34, 100});
        // Glyphs on one line share their height, so those level with the first glyph are counted.
        // The text must therefore yield at least one glyph.
        return std::ranges::count(layout.Glyphs, layout.Glyphs[0].Position.y,
                                  [](const TextLayout::Placed& glyph) { return glyph.Position.y; });
    };
    EXPECT_EQ(firstLine("日本語日本語"), 3);
    // Three characters would fit, but then the full stop would open the second line, so the
    // character before it goes down as well.
    EXPECT_EQ(firstLine("日本語。日本"), 2) << "a full stop never begins a line";
    EXPECT_EQ(firstLine("언어 언어언"), 2) << "a Korean word stays whole";
    EXPECT_EQ(firstLine("日本ヒント"), 2) << "and so does one in katakana";

    // The space and the line break in this text must not count as characters that lack a font.
    EXPECT_TRUE(fonts.CanDraw("Añ Я\n한 日本語"));
    EXPECT_FALSE(fonts.CanDraw("a\U0001F600"));
    EXPECT_EQ(fonts.Find(U'本', *Fonts::Number("NotoTraditional")).Font, Fonts::Number("NotoTraditional"));
}

TEST_F(Widgets, AnAnimatorPlaysTheClipThatItsParametersChoose) {
    Build(R"({name: Hand, parts: [{name: F, at: [1, 0]}], Animator: [
        {when: {Type: 2}, linear: true, tracks: {F: [{time: 0, at: [0, 0]}, {time: 1, at: [60, 0]}]}},
        {when: move, tracks: {F: [{time: 0, shown: false}, {time: 0.5}]}}]})");
    Animator& animator = Ui("Hand").Get<Animator>();
    const Object& finger = Ui("Hand/F");

    animator.SetInteger("Type", 2);
    Wait(15);
    // Fifteen steps are a quarter of a second, and a quarter of the way from 0 to 60 is 15.
    EXPECT_NEAR(finger.LocalPosition().x, 15, 0.01f);
    Wait(60);
    // Sixty further steps are one whole round of the clip. The track moves one unit per step, so
    // the tolerance leaves room for being a step off.
    EXPECT_NEAR(finger.LocalPosition().x, 15, 1.01f) << "it repeats";
    animator.SetInteger("Type", 0);
    Wait(1);
    // With no clip chosen the finger goes back to the place that the content gave it, x = 1.
    EXPECT_EQ(finger.LocalPosition().x, 1);

    animator.SetBool("move", true);
    // No step runs between the two calls, and the clip must play all the same.
    animator.SetBool("move", false);
    // After 28 steps the clip is at 0.47 seconds, before the key at 0.5 that shows the finger
    // again; five more steps take it to 0.55.
    Wait(28);
    EXPECT_FALSE(finger.IsActive());
    Wait(5);
    EXPECT_TRUE(finger.IsActive());
}

}  // namespace
}  // namespace Pellmire
