// The sound that an object makes. It plays through the SoundManager, so the object may be hidden.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class SoundClip : public Component {
public:
    /// `SoundClip: wood-knock`, or `SoundClip: {sound: motor, loop: true}` for one that SoundLoopOn is to repeat.
    void Load(const Field& settings) override;

    void SoundOn() const;
    void SoundLoopOn() const;
    void SoundLoopOff() const;

    AudioClip _AudioClip;
};

}  // namespace Pellmire
