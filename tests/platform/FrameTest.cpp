/*
 * Checks the arithmetic that turns frame times into fixed steps and window sizes into a centred
 * portrait screen.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/frame/Letterbox.h"
#include "platform/frame/StepClock.h"

namespace Pellmire {
namespace {

TEST(StepClock, KeepsSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {10, 30, 50, 59, 60, 62, 75, 90, 120, 144}) {
        StepClock clock;
        int steps = 0;
        // A hundred seconds of frames must give about 6000 steps, whether a frame owes six of
        // them, as at 10 Hz, or less than one, as at 144 Hz.
        for (int frame = 0; frame < 100 * hertz; ++frame) steps += clock.Advance(1.0 / hertz);
        EXPECT_NEAR(steps, 6000, 2) << hertz << " Hz";
    }
}

TEST(StepClock, DoesNotStutterOnJitterNorRaceAfterAStall) {
    StepClock clock;
    EXPECT_EQ(clock.Advance(3600), StepClock::MaxStepsAFrame);
    // The rest of the hour's stall must be forgotten by now. Frames of 14.7 and 18.7 ms alternate,
    // and each must still give one step.
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(clock.Advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
}

TEST(Letterbox, TheScreenFollowsTheWindowWithinTheRatiosOfTheInterface) {
    // The screen is 1080 wide: 720 by 1280 scales to 1920. 1000 by 1100 would give 1188 and is
    // raised to 1440; 300 by 1200 would give 4320 and is cut to 2520.
    const std::pair<WindowSize, float> cases[] = {{{720, 1280}, 1920}, {{1536, 2048}, 1440}, {{1000, 1100}, 1440},
                                                  {{300, 1200}, 2520}, {{1920, 1080}, 2340}, {{0, 0}, 2340}};
    for (const auto& [window, height] : cases) EXPECT_EQ(ScreenFor(window).Height, height) << window.Width;
}

TEST(Letterbox, CentresTheScreenAndMapsPointsIntoIt) {
    const auto numbers = [](Viewport view) { return std::tuple(view.X, view.Y, view.Width, view.Height); };
    const Screen screen{.Height = 2160};

    const Letterbox wide(screen, {2000, 1000});
    EXPECT_EQ(numbers(wide.GetViewport()), std::tuple(750, 0, 500, 1000));
    // Points are fractions of the window, counted from the top, while the screen counts from the
    // bottom. 0.375 of 2000 is 750, the left edge of the view.
    EXPECT_EQ(wide.ToScreen({0.375f, 0}), Vector2(0, 2160));
    EXPECT_EQ(wide.ToScreen({0.625f, 0.75f}), Vector2(1080, 540));

    const Letterbox tall(screen, {400, 1600});
    EXPECT_EQ(numbers(tall.GetViewport()), std::tuple(0, 400, 400, 800));
    EXPECT_EQ(tall.ToScreen({0.5f, 0.75f}), Vector2(540, 0));

    // The height comes out as a fraction here, about 1838.8, and rounding must not leave a border.
    const WindowSize phone{1170, 1992};
    EXPECT_EQ(numbers(Letterbox(ScreenFor(phone), phone).GetViewport()), std::tuple(0, 0, 1170, 1992));
}

}  // namespace
}  // namespace Pellmire
