// The gap between interstitials, the choice of service, and what a reward pays.
#include "services/AdsManager.h"

#include <gmock/gmock.h>

#include "support/Player.h"
#include "support/ScriptedServices.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Runs the game's own AdsManager against two scripted services, whose lists of shown
// advertisements tell which of them was used.
class Advertisements : public testing::Test {
protected:
    /// Waits, asks for an interstitial, and says whether the primary service showed one.
    bool InterstitialAfter(float seconds) {
        player.Wait(seconds);
        // Cleared so that only this request counts, not an advertisement shown earlier.
        primary.Shown.clear();
        ads.ShowInterstitial();
        return !primary.Shown.empty();
    }

    void Watch(Reward reward) {
        ads.ShowRewardedAd(reward);
        // The reward is not expected at once; the game gets a few steps to pay it.
        player.Wait(0.1f);
    }

    // The player must stay the first member: the references below point into it, and the manager's
    // instance is read once it exists.
    Player player{{.Scripted = true, .WaitForIntro = false}};
    ScriptedPrimaryAds& primary = player.Scripted().Ads;
    ScriptedFallbackAds& fallback = player.Scripted().SpareAds;
    AdsManager& ads = *AdsManager::instance;
};

TEST_F(Advertisements, InterstitialsKeepAHundredSecondsFromTheLaunchEachOtherAndRewards) {
    EXPECT_FALSE(InterstitialAfter(99));
    // 99 + 2 = 101 seconds after the launch. The refused request did not start the gap anew.
    EXPECT_TRUE(InterstitialAfter(2));
    EXPECT_FALSE(InterstitialAfter(50));
    EXPECT_TRUE(InterstitialAfter(51));

    player.Wait(60);
    Watch(RewardHint);
    // The last interstitial was 159 seconds ago, but the reward only 99, and that is enough to
    // refuse.
    EXPECT_FALSE(InterstitialAfter(99));
    EXPECT_TRUE(InterstitialAfter(2));
    EXPECT_THAT(fallback.Shown, testing::IsEmpty());
}

TEST_F(Advertisements, OnlyAWatchedOnePaysAndEachIsFollowedByANewOne) {
    player.Wait(4);
    primary.Watched = false;
    Watch(RewardTimer);
    EXPECT_EQ(Record().HaveTime, 3);

    primary.Watched = true;
    Watch(RewardTimer);
    Watch(RewardHint);
    Watch(RewardHint);
    // Both start at 3: one paid watch makes 4 and two make 5, and this must also be so in the
    // stored record.
    EXPECT_EQ(player.Stored().HaveTime, 4);
    EXPECT_EQ(player.Stored().HaveHint, 5);
    EXPECT_THAT(fallback.Shown, testing::IsEmpty());
}

TEST_F(Advertisements, TwoRewardsInOneStepPayOnceAndAsLastAskedFor) {
    player.Wait(4);
    ads.ShowRewardedAd(RewardTimer);
    // Asked for before the first reward was paid, this takes its place: time stays at 3 and hints
    // go from 3 to 4.
    Watch(RewardHint);
    EXPECT_EQ(Record().HaveTime, 3);
    EXPECT_EQ(Record().HaveHint, 4);
}

TEST_F(Advertisements, TheFallbackStepsInAndPaysOnlyForACompletedRewardedPlacement) {
    primary.Loads = false;
    // False because the helper looks at the primary service only; the fallback did show one, as
    // its list proves below.
    EXPECT_FALSE(InterstitialAfter(101));
    player.Wait(0.1f);
    for (const AdCompletion completion : {AdCompletion::Skipped, AdCompletion::Unknown}) {
        fallback.Completion = completion;
        Watch(RewardHint);
    }
    fallback.Completion = AdCompletion::Completed;
    fallback.Works = false;
    Watch(RewardHint);
    // Three tries, one skipped, one with an unknown end and one that failed to show, have paid
    // nothing.
    EXPECT_EQ(Record().HaveHint, 3);

    fallback.Works = true;
    Watch(RewardHint);
    EXPECT_EQ(Record().HaveHint, 4);

    const auto& [gameId, interstitial, rewarded] = player.Settings.AndroidFallback;
    // The placement that failed to show is listed too, which makes four rewarded ones after the
    // interstitial.
    EXPECT_THAT(fallback.Shown, ElementsAre(interstitial, rewarded, rewarded, rewarded, rewarded));
    EXPECT_THAT(player.Device.LogLines, Contains("Error showing Ad Unit " + rewarded + ": Offline - no network"));
    // Each kind was requested once, and failing to load did not lead to another request.
    EXPECT_THAT(primary.Requested, ElementsAre(AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner));
}

}  // namespace
}  // namespace Pellmire
