// What depends on the device and the build: the layout for tall phones and tablets, and the buttons that lead nowhere.
#include "core/Themes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "interface/PanelManager.h"
#include "platform/Platform.h"

namespace Pellmire {
namespace {

/// Heights over widths.
constexpr float TallAbove = 2.0f;
// Together with the limits above and below, this sorts the screens: 4:3 gives 1.33 and the tablet
// layout, 16:10 gives 1.6 and moves one button only, 16:9 gives 1.78 and leaves the scene as it
// is.
constexpr float TabletBelow = 1.5f;
constexpr float SquatBelow = 1.7f;

/// The distance kept from the top of the screen, clear of a notch.
constexpr float TopMargin = -80;
constexpr float TabletFieldOfView = 35;
constexpr Vector3 TabletScale{0.9f, 0.9f, 1};

// Writes back the x and z it has just read, so an object that is only raised or lowered keeps its
// column and its depth.
void SetHeight(Object& object, float y) {
    const Vector3 place = object.LocalPosition();
    object.SetLocalPosition({place.x, y, place.z});
}

// Only the offsets change. The relative part of both edges stays as the scene has it, so the
// numbers count from whatever lines the object is already anchored to.
void SetEdges(const Object& object, float bottom, float top) {
    auto& anchor = object.Get<Anchor>();
    anchor.SetAbsolute(Edge::Bottom, bottom);
    anchor.SetAbsolute(Edge::Top, top);
}

/// Three rows, closer together than on a phone.
void LayOutStagePages(const Object& pages) {
    constexpr float FirstRow = -50, RowStep = -250, Column = 370, LockHeight = -288;
    // Inclusive: the loop below moves the pages of themes 0 to 8 and leaves later ones alone.
    constexpr int LastMovedTheme = 8;

    for (int theme = 0; theme <= LastMovedTheme; ++theme) {
        const Object& page = pages.Child(theme);
        std::vector<Object*> cells;
        for (int i = 0; i < StagesPerTheme[theme]; ++i) cells.push_back(&page.Child(FirstStageOfTheme(theme) + i));
        // Promotions come after the stages and so take the last places of the grid. A page may
        // lack some or all of them, hence TryChild.
        for (const char* promotion : {"AD", "AD0", "AD1"}) {
            if (Object* cell = page.TryChild(promotion)) cells.push_back(cell);
        }

        // With two columns, cell 3 lands in row 3 / 2 = 1 on the right, at x 370 and y -50 - 250 =
        // -300. The first theme has a single centred column, where the side is ignored.
        const int columns = theme == 0 ? 1 : 2;
        for (int i = 0; i < std::ssize(cells); ++i) {
            const int row = i / columns;
            const float side = i % 2 == 0 ? -Column : Column;
            cells[i]->SetLocalPosition({columns == 1 ? 0 : side, FirstRow + RowStep * static_cast<float>(row), 0});
            cells[i]->SetLocalScale(TabletScale);
        }
        if (theme > 0 && theme < LastMovedTheme) page.Child("Lock").SetLocalPosition({0, LockHeight, 0});
    }
}

}  // namespace

void PanelManager::SettingNotchStyle() {
    if (PanelRatio > TallAbove) {
        // BindGameScreen fills _UIPanel, so it has to run before this.
        for (Panel* panel : _UIPanel) panel->SetAbsolute(Edge::Top, TopMargin);
    } else if (PanelRatio < TabletBelow) {
        LayOutForTablet();
    } else if (PanelRatio < SquatBelow) {
        _Panel[Panels::TimeMenu]->Child("Start").SetLocalPosition({0, -353, 0});
    }
}

/// Lengths are in interface units.
void PanelManager::LayOutForTablet() const {
    PellmireImg->SetLocalScale(TabletScale);
    SetHeight(*PellmireImg, -188);
    for (Object* logo : Logos) SetHeight(*logo, 430);
    Loading->SetLocalPosition({0, 282, 0});

    Camera::Main(GetScene()).FieldOfView = TabletFieldOfView;
    SetEdges(_Panel[Panels::Game]->Child("Slide"), 137, 233);
    // Both edges are tied to the same line, so the button is 190 - 114 = 76 units wide however
    // wide the screen is.
    auto& skip = SkipButton->Get<Anchor>();
    skip.SetRelative(Edge::Left, 0);
    skip.SetRelative(Edge::Right, 0);
    skip.SetAbsolute(Edge::Left, 114);
    skip.SetAbsolute(Edge::Right, 190);

    for (const char* button : {"Quest", "Language", "Shop", "Option", "Time", "Hint"}) {
        SetEdges(_Panel[Panels::MainMenu]->Child(button), -146, -70);
    }

    const Object& stageMenu = *_Panel[Panels::StageMenu];
    stageMenu.Get<Panel>().SetAbsolute(Edge::Top, TopMargin);
    SetEdges(stageMenu.Child("Theme"), -230, -70);
    LayOutStagePages(stageMenu.Child("Stage"));

    const Object& timeMenu = *_Panel[Panels::TimeMenu];
    timeMenu.Get<Panel>().SetAbsolute(Edge::Top, TopMargin);
    SetEdges(timeMenu.Child("Stage"), -230, -70);
    timeMenu.Child("Start").SetLocalPosition({0, -216, 0});
    timeMenu.Child("Start").SetLocalScale({0.6f, 0.6f, 1});
}

// MoreGame opens the store link as it stands, so its button is shown only if there is one to open.
// The privacy button follows the same rule.
void PanelManager::HideEmptyLinks() const {
    const BuildSettings& settings = platform_.Settings;
    const Object& options = *_Panel[Panels::Options];
    options.Child("MoreGame").SetActive(!settings.StorePageLink.empty());
    options.Child("Privacy").SetActive(!settings.PrivacyPolicyLink.empty());
}

}  // namespace Pellmire
