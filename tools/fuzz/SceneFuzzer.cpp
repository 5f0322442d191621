// Feeds the scene loader arbitrary text, as a room and as a prop, with every component that the game's own files may
// name. It may refuse it with a ContentError, and no other way.

#include <cstdint>

#include "app/ConfiguredSettings.h"
#include "app/Registration.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/View.h"
#include "platform/local/LocalServices.h"
#include "support/TestHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Pellmire;
    Assets assets(ASSETS_FOLDER);
    assets.Put("fuzzed.yaml", {reinterpret_cast<const char*>(data), size});
    TestHost host;
    LocalServices services(host, ConfiguredSettings());
    Mixer mixer(assets);
    Registry registry;
    RegisterGame(registry, services.GetPlatform(), mixer);
    Resources resources(assets, registry);
    Scene scene(resources, {}, 1);
    try {
        const Pose placement{{0, -8, 0}, Quaternion::Euler({270, 45, 0}), Vector3(35)};
        resources.Build("fuzzed", scene.Root().AddChild("Room"), size % 2 ? std::optional(placement) : std::nullopt);
        scene.Step({});
        scene.Step({});
        Raycast(scene, {{0, 50, 0}, {0, -1, 0}});
        const Frame frame(scene);
        resources.BuildPortrait(resources.Read("fuzzed"));
    } catch (const ContentError&) {
        return 0;
    }
    return 0;
}
