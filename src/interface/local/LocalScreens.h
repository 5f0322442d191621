// Shows what the local service clients ask for: the achievements, a leaderboard, the banner and the advertising
// cards. It stands where another program's windows would, so it lies over everything and holds the game still.
#pragma once

#include "engine/scene/Component.h"

namespace Pellmire {

class LocalServices;
class SoundClip;
class TextManager;
struct Platform;

class LocalScreens : public Behaviour {
public:
    /// With other clients than the local ones it shows nothing.
    explicit LocalScreens(Platform& platform);

    /// Needs a SoundClip beside it, and the TextManager on its parent.
    void Load(const Field& settings) override;
    void ReadInput(Input& input) override;

    /// Closes the screen that is up. A rewarded card pays only if its count has run out.
    void Close();

private:
    Object* Wanted() const;
    void Show(Object* screen);
    void FillAchievements() const;
    void FillLeaderboard() const;
    void CountDownToReward();

    LocalServices* services_;
    TextManager* texts_ = nullptr;
    SoundClip* click_ = nullptr;
    Object* banner_ = nullptr;
    Object* achievements_ = nullptr;
    Object* leaderboard_ = nullptr;
    Object* interstitial_ = nullptr;
    Object* rewarded_ = nullptr;
    Object* shown_ = nullptr;
    /// What the rewarded card's count reads; -1 before it is first written.
    int secondsLeft_ = -1;
};

}  // namespace Pellmire
