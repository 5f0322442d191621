/*
 * Reads a sound setting and checks at once that its file exists, so a wrong name fails at the
 * field that holds it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/Field.h"

namespace Pellmire {

AudioClip AudioClip::Read(const Field& settings, const Assets& assets) {
    const bool inFull = settings.IsMap();
    if (inFull) settings.Allow({"sound", "loop"});
    const Field name = inFull ? settings["sound"] : settings;
    AudioClip clip{name.Text(), inFull && settings["loop"].Flag(false)};
    if (!assets.Exists(clip.Path())) name.Fail("there is no sound \"" + clip.Name + "\"");
    return clip;
}

}  // namespace Pellmire
