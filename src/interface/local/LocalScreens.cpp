/*
 * Once a frame, ReadInput compares the screen that the local services ask for with the one that is
 * up, and switches when they differ. Wanted derives the answer from the services' state, so Close
 * only has to tell a service, and the picture follows through Show. Advertising cards and game
 * pages share one place, and a card takes precedence over a page.
 */
#include "interface/local/LocalScreens.h"

#include <algorithm>

#include "core/SoundClip.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "interface/Languages.h"
#include "interface/TextManager.h"
#include "platform/local/LocalServices.h"

namespace Pellmire {
namespace {

void Write(const Object& object, const std::string& text) {
    Label& label = object.Get<Label>();
    label.SetFont(CurrentLanguage().Font);
    label.SetText(text);
}

/// Always with two decimals, so that a column of times lines up.
std::string SecondsText(std::int64_t hundredths) {
    // 1205 splits into 12 and 5, and since 5 is below 10 the zero is added: "12.05". 1250 gives
    // "12.50". The hundredths must not be negative, or the remainder would bring its own minus
    // sign.
    return std::to_string(hundredths / 100) + (hundredths % 100 < 10 ? ".0" : ".") + std::to_string(hundredths % 100);
}

}  // namespace

LocalScreens::LocalScreens(Platform& platform) : services_(platform.Local) {}

void LocalScreens::Load(const Field& settings) {
    Component::Load(settings);
    texts_ = &Owner().Parent()->Get<TextManager>();
    click_ = &Owner().Get<SoundClip>();
    banner_ = &Owner().Child("Banner");
    achievements_ = &Owner().Child("Achievements");
    leaderboard_ = &Owner().Child("Leaderboard");
    interstitial_ = &Owner().Child("Interstitial");
    rewarded_ = &Owner().Child("Rewarded");
}

// All of it happens before the frame steps, so that the game neither moves under a new card nor sees its back key.
void LocalScreens::ReadInput(Input& input) {
    if (!services_) return;
    // The key press is taken out of the input only while a screen is up; otherwise it is left for
    // the game.
    if (Wanted() && std::exchange(input.BackPressed, false)) Close();
    banner_->SetActive(services_->Cards.BannerShown());
    // Wanted is asked again after a possible Close, so the back key takes the screen down within
    // the same frame.
    if (Wanted() != shown_) Show(Wanted());
    if (shown_ == rewarded_) CountDownToReward();
}

void LocalScreens::Close() {
    click_->SoundOn();
    // The same precedence as in Wanted: a card is closed first, and a page that is open beneath it
    // stays open.
    if (services_->Cards.Showing() != AdCards::Card::None) {
        services_->Cards.Close();
    } else {
        services_->Games.Close();
    }
}

Object* LocalScreens::Wanted() const {
    const AdCards::Card card = services_->Cards.Showing();
    if (card != AdCards::Card::None) return card == AdCards::Card::Rewarded ? rewarded_ : interstitial_;
    const LocalGameServices::Page page = services_->Games.Showing();
    if (page == LocalGameServices::Page::None) return nullptr;
    return page == LocalGameServices::Page::Achievements ? achievements_ : leaderboard_;
}

// A null screen takes down the one that is up and ends the hold on the rest of the scene.
void LocalScreens::Show(Object* screen) {
    if (shown_) shown_->SetActive(false);
    shown_ = screen;
    GetScene().HoldAllBut(screen ? &Owner() : nullptr);
    if (!screen) return;

    screen->SetActive(true);
    // The count never goes below 0, so -1 differs from any value it can have and forces the first
    // write on a newly shown card.
    secondsLeft_ = -1;
    if (screen == achievements_) FillAchievements();
    if (screen == leaderboard_) FillLeaderboard();
}

void LocalScreens::FillAchievements() const {
    const std::array<bool, AchievementCount> earned = services_->Games.Achievements();
    for (int i = 0; i < AchievementCount; ++i) {
        // Matched by position: child i of the list stands for achievement i, so the scene's rows
        // must keep that order.
        const Object& row = achievements_->Child("List").Child(i);
        row.Child("Earned").SetActive(earned[i]);
        row.Child("Locked").SetActive(!earned[i]);
    }
}

void LocalScreens::FillLeaderboard() const {
    const int room = services_->Games.ShownLeaderboard();
    const std::vector<std::int64_t> scores = services_->Games.Scores(room);
    Write(leaderboard_->Child("Room"), texts_->TimeRoomName(room));
    leaderboard_->Child("Empty").SetActive(scores.empty());
    leaderboard_->Child("List").SetActive(!scores.empty());
    // Goes through every place, not just the scores, so that rows left over from a longer
    // leaderboard are emptied.
    for (int place = 0; place < LocalGameServices::LeaderboardLength; ++place) {
        const bool taken = place < std::ssize(scores);
        Write(leaderboard_->Child("List").Child(place).Child("Time"),
              taken ? SecondsText(scores[place]) + " " + texts_->Text("Sec") : "");
    }
}

void LocalScreens::CountDownToReward() {
    const AdCards& cards = services_->Cards;
    // Elapsed time is cut to whole seconds, so at 0.9 s the count still reads the full
    // RewardSeconds, and at 1.0 s one less.
    const int left = std::max(0, AdCards::RewardSeconds - static_cast<int>(cards.Seconds()));
    // The card is rewritten only when the number changes, not in every frame.
    if (std::exchange(secondsLeft_, left) == left) return;
    rewarded_->Child("Earned").SetActive(cards.RewardEarned());
    rewarded_->Child("Waiting").SetActive(!cards.RewardEarned());
    Write(rewarded_->Child("Waiting/Count"), std::to_string(left));
}

}  // namespace Pellmire
