/*
 * Runs the music as a small state machine, stepped once a frame by Update. Awake starts the first
 * track at volume 0 and the launch fade raises it. A change of track fades the old one out, swaps
 * the clip at the bottom and fades in again, with NextBGM holding the target throughout. Effects
 * go through a second source and do not touch these fades.
 */
#include "core/SoundManager.h"

#include <charconv>

#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

// From 0 to 1 this takes two seconds; a change of track takes about one second each way from full
// volume.
constexpr float LaunchFadePerSecond = 0.5f;
constexpr float ChangeFadePerSecond = 1;

}  // namespace

void SoundManager::Load(const Field& settings) {
    settings.Allow({"BGM"});
    const Field tracks = settings["BGM"];
    if (!tracks.IsList() || tracks.Size() != BGM.size()) tracks.Fail("expected a list of three tracks");
    for (std::size_t i = 0; i < BGM.size(); ++i) {
        BGM[i] = AudioClip::Read(tracks.At(i), GetScene().GetResources().GetAssets());
        BGM[i].Loop = true;
    }
}

void SoundManager::Awake() {
    NextBGM = BGM[0];
    _AudioSource.SetClip(NextBGM);
    _AudioSource.SetVolume(AudioVolume);
    _AudioSource.Play();
}

void SoundManager::Update() {
    // With the music off all fades stand still, and the launch fade is given up for good.
    if (!Record().BGMSoundOn) {
        GameStart = false;
        return;
    }
    if (GameStart) {
        Fade(LaunchFadePerSecond);
        if (AudioVolume > 1) {
            AudioVolume = 1;
            GameStart = false;
        }
    }
    if (ChangeStart == Change::FadingIn) {
        Fade(ChangeFadePerSecond);
        if (AudioVolume > 1) ChangeStart = Change::None;
    } else if (ChangeStart == Change::FadingOut) {
        Fade(-ChangeFadePerSecond);
        // NextBGM is read only now, so a further ChangeBGM during the fade-out simply replaces the
        // target.
        if (AudioVolume < 0) {
            ChangeStart = Change::FadingIn;
            _AudioSource.Stop();
            _AudioSource.SetClip(NextBGM);
            _AudioSource.Play();
        }
    }
}

void SoundManager::Fade(float perSecond) {
    AudioVolume += perSecond * FrameTime;
    _AudioSource.SetVolume(AudioVolume);
}

void SoundManager::PlayOnshot(const AudioClip& temp) {
    if (Record().SoundOn) LoopAudioSource.PlayOneShot(temp);
}

void SoundManager::PlayLoop(const AudioClip& temp, bool play) {
    // Stopping ignores the record's switch, so a loop begun before effects were turned off can
    // still be ended.
    if (!play) {
        LoopAudioSource.Stop();
    } else if (Record().SoundOn) {
        LoopAudioSource.SetClip(temp);
        if (!LoopAudioSource.IsPlaying()) LoopAudioSource.Play();
    }
}

void SoundManager::BGMSoundOnOff() {
    if (Record().BGMSoundOn) {
        // Switching off left the volume at 0, so the first step passes below it and loads NextBGM,
        // including a track chosen while the music was off.
        ChangeStart = Change::FadingOut;
        _AudioSource.Play();
    } else {
        AudioVolume = 0;
        _AudioSource.Stop();
        // Or switching on again would play the track at its old volume until the next step.
        _AudioSource.SetVolume(AudioVolume);
    }
}

void SoundManager::ChangeBGM(const std::string& temp) {
    std::size_t track = 0;
    const char* last = temp.data() + temp.size();
    const auto [end, error] = std::from_chars(temp.data(), last, track);
    // With three tracks, "2" is accepted, while "", "2x", "-1" and "3" are not. Asking again for
    // the current target returns too, so it does not restart the fade.
    if (error != std::errc() || end != last || track >= BGM.size() || NextBGM == BGM[track]) return;
    ChangeStart = Change::FadingOut;
    NextBGM = BGM[track];
}

}  // namespace Pellmire
