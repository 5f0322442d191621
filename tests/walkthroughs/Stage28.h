// Moves at the travel desk that its tests share with its walkthrough.
#pragma once

#include "support/Player.h"

namespace Pellmire::Stage28 {

inline const char* const Wing0 = "Trip_Globeplane/Trip_GlobePlane/0";
inline const char* const Key = "Trip_Globeplane/Trip_GlobeplaneBox/Trip_KeyHole/Trip_GlobeKey";
inline const char* const Map0 = "Trip_MapC/0";

/// Folds up the wing over the key, taps the key and waits until the drawer is out.
inline void OpenTheDrawer(Player& player) {
    player.Tap(Wing0);
    player.Wait(1.5f);
    player.Tap(Key);
    player.Wait(6);
}

}  // namespace Pellmire::Stage28
