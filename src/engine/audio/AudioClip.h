// A sound, by the name that scene files know it by: "wood-knock" is the asset "sounds/wood-knock.ogg".
#pragma once

#include <string>

namespace Pellmire {

class Assets;
class Field;

struct AudioClip {
    /// Empty for no sound.
    std::string Name;
    /// Whether an AudioSource starts it again at its end. A one-shot never repeats.
    bool Loop = false;

    /// Reads `click` or `{sound: motor, loop: true}`; fails at the field if there is no such sound.
    static AudioClip Read(const Field& settings, const Assets& assets);

    std::string Path() const { return "sounds/" + Name + ".ogg"; }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace Pellmire
