// Plays keyframed clips that move, turn, scale and show the objects below its own. Parameters choose the clip.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Animator : public Behaviour {
public:
    void Load(const Field& settings) override;
    /// Being shown starts the clip again.
    void OnEnable() override;
    void LateUpdate() override;

    /// Parameters begin at 0 and false. One that no clip asks for is ignored.
    void SetInteger(std::string_view name, int value);
    /// A flag's clip always plays to its end, even if the flag is cleared in the same step.
    void SetBool(std::string_view name, bool value);

private:
    struct Key {
        float Time = 0;
        Vector3 Position{0};
        Vector3 Angles{0};
        Vector3 Scale{1};
        bool Shown = true;
    };

    struct Track {
        Object* Target = nullptr;
        /// How the file placed the object; it goes back to this when the clip is left.
        Key Rest;
        std::vector<Key> Keys;
        /// What no key mentions is left to others.
        bool Moves = false, Turns = false, Scales = false, Shows = false;

        Key At(float time, bool eased) const;
        void Apply(const Key& key) const;
    };

    struct Clip {
        /// Empty for the clip that plays when no other does.
        std::string Parameter;
        int Value = 0;
        bool IsFlag = false;
        /// The flag was set since the clip last began.
        bool Requested = false;
        bool Loops = true;
        bool Eased = true;
        float Length = 0;
        std::vector<Track> Tracks;
    };

    Track ReadTrack(const Field& keys) const;
    Clip* Choose();
    void Play(Clip* clip);

    std::vector<Clip> clips_;
    std::map<std::string, int, std::less<>> parameters_;
    Clip* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace Pellmire
