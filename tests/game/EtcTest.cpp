/*
 * Checks that the trigonometric tables accept whole degrees from -360 to 720 and that a shuffle
 * from a given index permutes only the tail.
 */
#include "core/Etc.h"

#include <gmock/gmock.h>

namespace Pellmire {
namespace {

TEST(Etc, TheTablesAreAQuarterTurnAheadOverTheirWholeRange) {
    for (const int deg : {-360, 0, 360, 720}) EXPECT_FLOAT_EQ(Etc::getSin(deg), 1) << deg;
    // Thirty degrees plus the quarter turn is 120, whose cosine is -0.5.
    for (const int deg : {-330, 30, 390}) EXPECT_FLOAT_EQ(Etc::getCos(deg), -0.5f) << deg;
}

TEST(Etc, AShuffleLeavesTheElementsBeforeItsBeginning) {
    const std::vector ordered{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector shuffled = ordered;
    Random random(1);
    Etc::ShuffleArray(random, shuffled, 3);
    EXPECT_NE(shuffled, ordered);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
    EXPECT_TRUE(std::equal(ordered.begin(), ordered.begin() + 3, shuffled.begin()));
}

}  // namespace
}  // namespace Pellmire
