// The espresso machine and the bean grinder. The right portafilter, pulled out, holds the key that turns up in the
// grinder's cap and unlocks it on object 3. The grinder fills its scoop, which turns up in the machine; the machine
// then brews the cup, object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleCoffeeMachine : public StageController {
public:
    PuzzleCoffeeMachine(Object& room, int stage);

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void RestoreKeyChain(bool done);
    void RestoreScoopChain(bool done);
    void TapKeyChain(const Object& hit);
    void TapScoopChain(const Object& hit);
    void Grind();
    void Brew();
    /// The portafilter swings, then slides out.
    Sequence PullPortafilter();
    /// The key has turned in the cap's lock in this visit, so the cap opens and shuts on taps.
    bool CapAnswers() const { return KeyChain.InLock && !GetHiddenItem[3]; }
    /// The scoop stands in the machine and the cup waits to be brewed.
    bool MachineAnswers() const { return ScoopChain.InLock && !CupFull; }

    // The grinder.
    Object& BlenderBody;
    Object& BlenderGlassOn;
    Object& BlenderGlassOff;
    Hinge BlenderCap;
    Object& ScoopCoffee;
    /// The grinder is running and the scoop is filling.
    bool ScoopCoffeeOn = false;
    /// The empty scoop, as the room's file built it.
    Vector3 ScoopCoffeeOriginScale = ScoopCoffee.LocalScale();
    /// The full scoop goes from the grinder into the machine, where it turns in place.
    KeyTeleport ScoopChain;

    // The espresso machine.
    Object& CoffeemachineBody;
    Object& CoffeemachineBodyOn;
    Object& CoffeemachineBodyOff;
    Object& CoffeCup;
    Object& CoffeCupCoffe;
    /// The machine is brewing into the cup.
    bool CoffeCupOn = false;
    /// The cup is full and can be found.
    bool CupFull = false;

    // The right portafilter and its key.
    Hinge CoffeemachineScoopSwing;
    Slider CoffeemachineScoopSlide;
    /// The portafilter has been pulled; until then the key takes no tap.
    bool CoffeemachineScoopClick = false;
    Sequence CoffeemachineScoopMove;
    KeyTeleport KeyChain;
};

}  // namespace Pellmire
