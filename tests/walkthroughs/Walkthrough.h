// How a person solves each stage. The tests of all stages are driven by these, and so is the film of a stage.
#pragma once

#include <functional>
#include <vector>

#include "support/Player.h"

namespace Pellmire {

struct Walkthrough {
    using Moves = std::function<void(Player&)>;

    /// One find. It must work from the step before it, and also from a fresh visit with the earlier finds made.
    struct Step {
        int Slot;
        /// What frees the object, if it is guarded. Until then it can be neither tapped nor seen.
        Moves Uncover;
        /// It may be seen while it is guarded.
        bool OnShow = false;
    };

    int Stage;
    /// A lesson's pages before the first find.
    Moves Introduction;
    std::vector<Step> Steps;
    /// A lesson's pages after the last.
    Moves Conclusion;
    /// From the end of the introduction, leaves the mechanisms in mid-run, with as much pending as can be.
    Moves Meddle;

    void Begin(Player& player) const;
    /// Makes the step's find, and comes back out of a puzzle view if there is more to find.
    static void Take(Player& player, const Step& step);
    /// The steps from `first` on, and the conclusion.
    void Finish(Player& player, std::size_t first = 0) const;
    /// All of it, in a stage that has just been entered.
    void Play(Player& player) const;

    /// Throws if the stage has none.
    static const Walkthrough& Of(int stage);
};

/// The commonest way to uncover something.
Walkthrough::Moves TapAndWait(const std::string& path, float seconds);

/// Each stage's file has one of these.
struct AddWalkthrough {
    explicit AddWalkthrough(Walkthrough walkthrough);
};

}  // namespace Pellmire
