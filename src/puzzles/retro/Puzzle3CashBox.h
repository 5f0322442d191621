// The cash register. Its keypad rings up a three-digit sum on the display; the right one puts object 4 up on the
// register. A key lies behind one of the two plates at the back: a tap sends it through the air into the drawer's lock,
// where it turns, and the drawer then opens on objects 2 and 3.
#pragma once

#include <array>
#include <string>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle3CashBox : public StageController {
public:
    Puzzle3CashBox(Object& room, int stage);

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void TapKeypad(const Object& hit);
    /// Shows the digits typed so far, the last one in the units place.
    void ViewNumber();
    Routine CheckAnswer();

    // The keypad: digits 0 to 9, then backspace and enter.
    std::array<Object*, 12> Button;
    // The display's units, tens and hundreds, each of the glyphs 0 to 9.
    ShowOneOf PanelNumber_0;
    ShowOneOf PanelNumber_1;
    ShowOneOf PanelNumber_2;
    /// The cross of a wrong sum and the sight of a right one, which is object 4 itself.
    std::array<Object*, 2> PanelImage;
    std::string Check;
    /// The sum has been rung up: the keypad takes no more.
    bool NumberClear = false;

    // The drawer and the key that opens it.
    Slider SlideBox;
    bool& SlideBoxOpen = SlideBox.IsOut;
    KeyTeleport KeyChain;
    /// The key has turned in the drawer's lock.
    bool CanOpenSlideBox = false;

    // The two plates at the back, each swinging down on its own.
    std::array<Hinge, 2> BackPlate;
};

}  // namespace Pellmire
