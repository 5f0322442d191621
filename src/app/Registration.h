// Tells scene files the names of the game's components, and their buttons the names of its operations.
#pragma once

namespace Pellmire {

class Mixer;
class Registry;
struct Platform;

/// The platform and the mixer must outlive the registry.
void RegisterGame(Registry& registry, Platform& platform, Mixer& mixer);

}  // namespace Pellmire
