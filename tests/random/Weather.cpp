/*
 * Rolls new behaviour for the four scripted clients, or puts them back to prompt answers. A change
 * first settles what the services will answer, then how late each client is and how many owed
 * answers go out now. Both parts draw from the same Dice, so adding or moving a roll shifts the
 * ones after it.
 */
#include "random/Weather.h"

namespace Pellmire {
namespace {

constexpr int LongestDelaySteps = 900;

template <class Client>
void ChangePace(Client& client, Dice& dice) {
    // The long limit applies in about one change in six (1/2 times 1/3); the other delays stay
    // within 60 steps.
    client.DelaySteps = dice.OneIn(2) ? 0 : dice.Range(0, dice.OneIn(3) ? LongestDelaySteps : 60);
    client.Held = dice.OneIn(4);
    if (client.Waiting() > 0) client.Release(dice.Range(0, static_cast<int>(client.Waiting())));
}

template <class Client>
void CatchUp(Client& client) {
    // Delay and hold go first, so that a request made while the pending answers are delivered
    // meets neither.
    client.DelaySteps = 0;
    client.Held = false;
    client.FinishPending();
}

SavedGameStatus AnyStatus(Dice& dice) {
    return dice.OneIn(5) ? dice.Pick(std::array{SavedGameStatus::Failed, SavedGameStatus::TimedOut})
                         : SavedGameStatus::Success;
}

}  // namespace

void ChangeWeather(ScriptedServices& services, Dice& dice) {
    services.Games.AcceptsSignIn = !dice.OneIn(4);
    services.Games.OpenStatus = AnyStatus(dice);
    services.Games.ReadStatus = AnyStatus(dice);
    services.Games.CommitStatus = AnyStatus(dice);
    services.Ads.Loads = !dice.OneIn(3);
    services.Ads.Watched = !dice.OneIn(4);
    services.SpareAds.Works = !dice.OneIn(3);
    services.SpareAds.Completion = dice.OneIn(4) ? AdCompletion::Skipped : AdCompletion::Completed;

    ChangePace(services.Games, dice);
    ChangePace(services.Events, dice);
    ChangePace(services.Ads, dice);
    ChangePace(services.SpareAds, dice);
}

void CalmWeather(ScriptedServices& services) {
    services.Ads.Loads = services.Ads.Watched = services.SpareAds.Works = true;
    services.SpareAds.Completion = AdCompletion::Completed;

    CatchUp(services.Games);
    CatchUp(services.Events);
    CatchUp(services.Ads);
    CatchUp(services.SpareAds);
}

}  // namespace Pellmire
