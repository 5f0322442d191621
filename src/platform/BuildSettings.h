// What a publisher chooses when building the game. cmake/BuildSettings.cmake explains and sets each value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Pellmire {

inline constexpr int AchievementCount = 11;
inline constexpr int LeaderboardCount = 12;

using Salt = std::array<std::uint8_t, 8>;

/// How the fallback advertising service knows the game on one kind of phone.
struct FallbackAdSettings {
    std::string GameId;
    std::string InterstitialPlacement;
    std::string RewardedPlacement;
};

struct BuildSettings {
    std::string SavePassword;
    Salt SaveSalt{};

    std::array<std::string, AchievementCount> AchievementIds;
    /// By time room.
    std::array<std::string, LeaderboardCount> LeaderboardIds;

    std::string AdAppId;
    std::string BannerUnit;
    std::string InterstitialUnit;
    std::string RewardedUnit;
    FallbackAdSettings AndroidFallback;
    FallbackAdSettings IPhoneFallback;
    bool ForIPhone = false;

    /// A button whose link is empty is hidden.
    std::string PrivacyPolicyLink;
    std::string StorePageLink;
    std::array<std::string, 3> PromotionLinks;
};

}  // namespace Pellmire
