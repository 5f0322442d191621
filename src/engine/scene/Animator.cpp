/*
 * Turns the clips of a scene file into poses. Load reads the clips, and ReadTrack binds each track
 * to an object and remembers how that object stood. SetInteger and SetBool change only what Choose
 * looks at; the switch comes in LateUpdate, which lets Choose pick a clip, has Play put the old
 * clip's objects back and restart the clock, and then poses the tracks through At and Apply.
 * playing_ points into clips_, so clips_ must not grow once a clip is playing.
 */
#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Field.h"
#include "engine/scene/Object.h"

namespace Pellmire {

void Animator::Load(const Field& settings) {
    if (!settings.IsList()) settings.Fail("expected a list of clips");
    for (const Field& entry : settings.Items()) {
        entry.Allow({"when", "loop", "linear", "tracks"});
        Clip& clip = clips_.emplace_back();
        if (const Field when = entry["when"]; when.IsMap()) {
            if (when.Size() != 1) when.Fail("expected one parameter and its value");
            const Field condition = when.Items().front();
            clip.Parameter = condition.Key();
            clip.Value = condition.Integer();
        } else if (when) {
            clip.Parameter = when.Text();
            clip.Value = 1;
            clip.IsFlag = true;
        }
        // Entering the name here is what makes SetInteger accept it and keeps the lookup in Choose
        // from throwing. A clip with no condition enters the empty name at 0, which equals its
        // Value, so it matches.
        parameters_[clip.Parameter] = 0;
        clip.Loops = entry["loop"].Flag(true);
        clip.Eased = !entry["linear"].Flag(false);
        for (const Field& track : entry["tracks"].Items()) {
            clip.Tracks.push_back(ReadTrack(track));
            clip.Length = std::max(clip.Length, clip.Tracks.back().Keys.back().Time);
        }
    }
}

Animator::Track Animator::ReadTrack(const Field& keys) const {
    Track track;
    track.Target = keys.Key() == "." ? &Owner() : Owner().TryChild(keys.Key());
    if (!track.Target) keys.Fail("there is no such object");
    if (!keys.IsList() || keys.Size() == 0) keys.Fail("expected a list of keys");
    const Object& target = *track.Target;
    track.Rest = {0, target.LocalPosition(), target.LocalEulerAngles(), target.LocalScale(), target.IsActive()};
    // Angles read back from 0 to 360, but a file that tilts an object by -10 means to go on from there.
    track.Rest.Angles -= 360.0f * glm::step(180.0f, track.Rest.Angles);

    // Each key starts as a copy of the one before, so a field that is left out keeps its value;
    // the first starts from Rest, whose time of 0 also rules out negative times.
    Key key = track.Rest;
    for (const Field& entry : keys.Items()) {
        entry.Allow({"time", "at", "turn", "scale", "shown"});
        if (entry["time"].Number() < key.Time) entry["time"].Fail("keys must be in order of time, from 0");
        const Field turn = entry["turn"];
        key = {entry["time"].Number(), entry["at"].Vec3(key.Position),
               turn.IsScalar() ? Vector3(0, turn.Number(), 0) : turn.Vec3(key.Angles), entry["scale"].Vec3(key.Scale),
               entry["shown"].Flag(key.Shown)};
        track.Keys.push_back(key);
        track.Moves |= static_cast<bool>(entry["at"]);
        track.Turns |= static_cast<bool>(turn);
        track.Scales |= static_cast<bool>(entry["scale"]);
        track.Shows |= static_cast<bool>(entry["shown"]);
    }
    return track;
}

Animator::Key Animator::Track::At(float time, bool eased) const {
    // Finds the first key later than `time`, so the divisor below is above 0, and two keys at the
    // same time make a jump to the second. Before the first key the blend starts from Rest. With
    // keys at 1 and 3, time 1.5 gives a part of 0.25, eased to about 0.16.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.end()) return Keys.back();
    const Key& from = next == Keys.begin() ? Rest : *std::prev(next);
    const float part = (time - from.Time) / (next->Time - from.Time);
    const float blend = eased ? glm::smoothstep(0.0f, 1.0f, part) : part;
    return {time, Lerp(from.Position, next->Position, blend), Lerp(from.Angles, next->Angles, blend),
            Lerp(from.Scale, next->Scale, blend), from.Shown};
}

void Animator::Track::Apply(const Key& key) const {
    if (Moves) Target->SetLocalPosition(key.Position);
    if (Turns) Target->SetLocalEulerAngles(key.Angles);
    if (Scales) Target->SetLocalScale(key.Scale);
    if (Shows) Target->SetActive(key.Shown);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto found = parameters_.find(name); found != parameters_.end()) found->second = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetInteger(name, value ? 1 : 0);
    // Clearing the flag leaves Requested set, so Choose still finds the clip when the parameter is
    // back at 0.
    for (Clip& clip : clips_) clip.Requested |= value && clip.IsFlag && clip.Parameter == name;
}

void Animator::OnEnable() {
    time_ = 0;
}

Animator::Clip* Animator::Choose() {
    // A flag's clip is not interrupted; another flag set meanwhile waits in its own clip's
    // Requested.
    if (playing_ && playing_->IsFlag && time_ < playing_->Length) return playing_;
    // A flag goes before an integer, and that before the clip with no condition.
    Clip* chosen = nullptr;
    for (Clip& clip : clips_) {
        if (!clip.Requested && parameters_.at(clip.Parameter) != clip.Value) continue;
        if (clip.IsFlag) return &clip;
        // Among integer clips the first match in file order stays, while a clip with no condition
        // gives way to any later match.
        if (!chosen || chosen->Parameter.empty()) chosen = &clip;
    }
    return chosen;
}

void Animator::Play(Clip* clip) {
    if (playing_) {
        // Without this, whatever the next clip does not drive would stay as the old one left it.
        for (const Track& track : playing_->Tracks) track.Apply(track.Rest);
    }
    playing_ = clip;
    time_ = 0;
    if (clip) clip->Requested = false;
}

void Animator::LateUpdate() {
    Clip* clip = Choose();
    const bool again = clip && time_ >= clip->Length && (clip->Loops || clip->Requested);
    if (clip != playing_ || again) Play(clip);
    if (!playing_) return;
    // Stopping at Length lands on the last key exactly, and a clip that does not loop then holds
    // it.
    time_ = std::min(time_ + FrameTime, playing_->Length);
    for (const Track& track : playing_->Tracks) track.Apply(track.At(time_, playing_->Eased));
}

}  // namespace Pellmire
