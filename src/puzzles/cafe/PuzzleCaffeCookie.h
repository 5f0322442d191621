// The cooking table. The bean box lets out one bean a tap, the last of them object 2. On the cookie maker the pin
// flattens the dough in four strokes, the cutter cuts a bear, the bear goes onto the tray and the tray bakes it in the
// oven into object 4. The oven's back door opens on object 3 to the code that its front shows; the countertop's two
// doors open and shut at every tap.
#pragma once

#include <string>
#include <vector>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/ShowOneOf.h"

namespace Pellmire {

class PuzzleCaffeCookie : public StageController {
public:
    PuzzleCaffeCookie(Object& room, int stage);

    static constexpr int BeanTotal = 4;
    static constexpr int StrokeTotal = 4;
    static constexpr int PlaceTotal = 4;
    static constexpr int DigitTotal = 10;
    /// The code that the oven's clock shows on its front.
    static constexpr std::string_view Answer = "1229";

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void RestoreBeans(bool found);
    void RestoreDough(bool found);
    void TapDough(const Object& hit);
    void TapKeypad(const Object& hit);
    void MoveBeans();
    void SettingAnswer(int digit);
    /// Shows the entered digits right-aligned, and a bar on each place left empty.
    void ShowCheck();
    Routine CheckAnswer();
    /// The digit keys and the enter key, which answer only in the keypad's view.
    std::vector<Object*> KeypadKeys() const;

    /// One stroke of the pin over the dough, each a little lower than the one before.
    Sequence RollingStroke();
    /// Down onto the sheet, cut, up and back to rest.
    Sequence CutterCut();
    /// From the board onto the tray.
    Sequence CookieOntoTray();
    /// Into the oven, bake, and out again.
    Sequence TrayBake();

    // The bean box. The last bean is object 2 itself.
    Object& CoffeeBox;
    std::array<Object*, BeanTotal> Bean;
    std::array<Vector3, BeanTotal> BeanOriginPos;
    std::array<Quaternion, BeanTotal> BeanOriginRot;
    std::array<Vector3, BeanTotal> BeanTargetPos;
    std::array<Quaternion, BeanTotal> BeanTargetRot;
    int CoffeeBoxTouchCount = 0;

    // The dough chain on the cookie maker.
    Object& CookieMaker;
    /// The lump, the flattened sheet, the sheet with the bear cut out.
    std::array<Object*, 3> wheat;
    Object& Rolling;
    Object& Tray;
    Object& Cookie;
    Object& Cutter;
    Object& ComplateCookie;
    // Where the room's file put them.
    Vector3 CookieOriginPos = Cookie.LocalPosition();
    Quaternion CookieOriginRot = Cookie.Rotation();
    Vector3 CutterOriginPos = Cutter.LocalPosition();
    Quaternion CutterOriginRot = Cutter.Rotation();
    Vector3 TrayOriginPos = Tray.LocalPosition();
    Vector3 RollingOriginPos = Rolling.LocalPosition();
    Quaternion RollingOriginRot = Rolling.Rotation();
    Vector3 WheatOriginScale = wheat[0]->LocalScale();
    int RollinCount = 0;
    Sequence RollingMove;
    /// 0 at rest, 1 to 4 on its way, 5 once the bear is cut and the cutter back.
    int CutterMove = 0;
    Sequence CutterSteps;
    /// 0 on the board, 1 and 2 on its way, 3 on the tray.
    int CookieMove = 0;
    Sequence CookieSteps;
    /// 0 at rest, 1 to 6 on its way and baking, 7 back with the bake.
    int TrayMove = 0;
    Sequence TraySteps;

    // The oven.
    Object& Electricoven;
    Hinge FrontDoor;
    Hinge BackDoor;
    Object& BackDoorPanel;
    std::array<ShowOneOf, PlaceTotal> PanelNumber;
    std::array<Object*, PlaceTotal> PanelBar;
    std::array<Object*, DigitTotal> Button;
    Object& CheckButton;
    std::string Check;
    bool ElectricovenSoundOn = false;
    /// The back door's keypad.
    PuzzleView Puzzle;

    // The countertop.
    Hinge LeftDoor;
    Hinge RightDoor;
};

}  // namespace Pellmire
