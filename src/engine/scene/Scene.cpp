/*
 * Runs the fixed step over a list of behaviours kept in ascending Order. New ones pass from
 * sleeping_ through woken_ into behaviours_, and enter that list only between phases, so no phase
 * walks it while it grows. Input is read before admission, so a behaviour admitted in one step
 * first reads input in the next.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Pellmire {

Scene::Scene(Resources& resources, Screen screen, std::uint64_t seed)
    : resources_(resources), screen_(screen), random_(seed), root_(*this, nullptr, "") {}

void Scene::Wake() {
    // Emptied before the calls, so a behaviour added during an Awake waits for the next Wake
    // instead of growing the list being walked.
    const std::vector<Behaviour*> waking = std::exchange(sleeping_, {});
    woken_.insert(woken_.end(), waking.begin(), waking.end());
    for (Behaviour* behaviour : waking) behaviour->Awake();
    // A second pass: the whole batch has finished Awake before the first is marked awake and
    // follows its owner.
    for (Behaviour* behaviour : waking) {
        behaviour->awake_ = true;
        behaviour->FollowOwner();
    }
}

void Scene::AdmitWoken() {
    Wake();
    for (Behaviour* behaviour : woken_) {
        if (!behaviour->IsStepped()) continue;
        // Goes in after those of equal Order, so ties keep the order of waking.
        behaviours_.insert(std::ranges::upper_bound(behaviours_, behaviour->Order(), {}, &Behaviour::Order), behaviour);
    }
    woken_.clear();
}

template <class Phase>
void Scene::ForEachRunning(const Phase& phase) {
    for (Behaviour* behaviour : behaviours_) {
        if (behaviour->IsRunning()) phase(*behaviour);
    }
}

void Scene::Step(const Input& input) {
    ++steps_;
    routines_.BeginStep();
    input_ = input;
    ForEachRunning([this](Behaviour& behaviour) { behaviour.ReadInput(input_); });

    AdmitWoken();
    for (Behaviour* behaviour : behaviours_) {
        // One that is disabled or held is not marked, so it is tried again in later steps.
        if (behaviour->started_ || !behaviour->enabled_ || behaviour->IsHeld()) continue;
        behaviour->started_ = true;
        behaviour->Start();
    }

    contacts_.Step();
    ForEachRunning([](Behaviour& behaviour) { behaviour.Update(); });
    routines_.ResumeDue();
    ForEachRunning([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void Scene::LoseFocus() {
    ForEachRunning([](Behaviour& behaviour) { behaviour.OnFocusLost(); });
}

void Scene::Quit() {
    AdmitWoken();
    for (Behaviour* behaviour : behaviours_) behaviour->OnQuit();
}

}  // namespace Pellmire
