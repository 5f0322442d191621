// The whole game as one object: made on a platform, stepped, and destroyed without a trace. It draws nothing itself;
// whoever owns it hands its scene to a renderer and its mixer to a sound device. Only one may exist at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Input.h"

namespace Pellmire {

class Assets;
class Mixer;
class Scene;
struct Platform;

class Game {
public:
    /// The platform and the assets must outlive the game. Throws a ContentError if a file is wrong.
    Game(Platform& platform, const Assets& assets, Screen screen, std::uint64_t seed);
    ~Game();

    /// Advances by FrameTime.
    void Step(const Input& input);
    void LoseFocus();
    /// Saves the progress and lets the services finish their work.
    void Quit();

    Scene& GetScene();
    Mixer& GetMixer();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Pellmire
