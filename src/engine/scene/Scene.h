// The tree of objects, and the fixed step that drives their behaviours.
#pragma once

#include <cstdint>

#include "engine/math/Random.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace Pellmire {

class Resources;

class Scene {
public:
    Scene(Resources& resources, Screen screen, std::uint64_t seed);

    Object& Root() { return root_; }
    /// The object at a path from the top, such as "UI Root/GamePanel". Throws if there is none.
    Object& Find(std::string_view path) const { return root_.Child(path); }
    /// The first component of a type, hidden or not. It searches the whole scene: for set-up, not for every step.
    template <class T>
    T* FindComponent() {
        T* found = nullptr;
        root_.ForEach([&](Object& object) { found = found ? found : object.TryGet<T>(); });
        return found;
    }

    Resources& GetResources() const { return resources_; }
    const Screen& GetScreen() const { return screen_; }
    /// This step's input, less the touches that the interface has taken.
    const Input& GetInput() const { return input_; }
    Random& GetRandom() { return random_; }
    /// Seconds of logic since the scene was made.
    double Time() const { return static_cast<double>(steps_) / 60; }
    /// Steps taken so far; the one under way counts.
    std::uint64_t Steps() const { return steps_; }

    /// Advances by FrameTime: input, start-ups, contacts, frame steps, routines, late steps.
    void Step(const Input& input);
    /// Sends Awake, then OnEnable, to the behaviours added since the last time.
    void Wake();
    void LoseFocus();
    void Quit();

    /// Freezes every behaviour and routine outside `running`, until it is called with null.
    void HoldAllBut(const Object* running) { onlyRunning_ = running; }

    /// A trigger joins the contacts when it wakes, and stays for the life of the scene.
    void AddTrigger(Trigger& trigger) { contacts_.Add(trigger); }

private:
    friend class Behaviour;
    friend class Object;

    void AdmitWoken();
    template <class Phase>
    void ForEachRunning(const Phase& phase);

    Resources& resources_;
    Screen screen_;
    Input input_;
    Random random_;
    std::uint64_t steps_ = 0;
    const Object* onlyRunning_ = nullptr;
    std::vector<Behaviour*> sleeping_;
    /// Awake, but kept out of `behaviours_` until no phase is walking that list.
    std::vector<Behaviour*> woken_;
    std::vector<Behaviour*> behaviours_;
    Contacts contacts_;
    Object root_;
    /// After the objects, so that routines are destroyed while their owners still exist.
    Scheduler routines_;
};

}  // namespace Pellmire
