// Plays the music, with its fades, and every sound effect, as far as the record's two sound switches allow.
#pragma once

#include <array>
#include <string>

#include "core/SingleInstance.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class SoundManager : public Behaviour {
public:
    enum class Change { None, FadingOut, FadingIn };

    static inline SoundManager* instance = nullptr;

    explicit SoundManager(Mixer& mixer) : _AudioSource(mixer), LoopAudioSource(mixer) {}

    /// `SoundManager: {BGM: [music/meadow, music/harbour, music/attic]}`
    void Load(const Field& settings) override;
    void Awake() override;
    void Update() override;

    void PlayOnshot(const AudioClip& temp);
    /// Starts or stops the one lasting effect. Only a clip marked `loop` repeats; any other is heard once.
    void PlayLoop(const AudioClip& temp, bool play);
    /// Makes the music follow the record's switch.
    void BGMSoundOnOff();
    /// Fades over to the track with this index. A text that names no track changes nothing.
    void ChangeBGM(const std::string& temp);

    /// The music.
    AudioSource _AudioSource;
    /// The effects.
    AudioSource LoopAudioSource;
    std::array<AudioClip, 3> BGM;
    AudioClip NextBGM;
    Change ChangeStart = Change::None;
    /// The launch fade-in is running.
    bool GameStart = true;
    float AudioVolume = 0;

private:
    void Fade(float perSecond);

    SingleInstance<SoundManager> single_{instance, this};
};

}  // namespace Pellmire
