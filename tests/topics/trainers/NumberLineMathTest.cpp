// The number line trainer's rules: three different numbers, a card strictly
// inside a box, and the judgement of an arrangement.
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Clock.h"
#include "support/BaseScripts.h"
#include "topics/trainers/NumberLineTrainerMath.h"

namespace kv {
namespace {

const std::array<QRect, 3> kBoxes{QRect(72, 88, 89, 65), QRect(168, 88, 89, 65), QRect(264, 88, 89, 65)};

QRect CardAt(int left, int top) { return {left, top, 73, 41}; }

TEST(NumberLineMath, ACardMustLieStrictlyInsideABox) {
    struct Case {
        int left, top;
        bool inside;
    };
    // the box spans 72..161 and 88..153: left edges 73 to 87, top edges 89 to 111
    const Case cases[] = {{80, 100, true}, {73, 89, true},   {87, 111, true},  {72, 100, false},
                          {88, 100, false}, {80, 88, false}, {80, 112, false}, {0, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(CardInBox(CardAt(c.left, c.top), kBoxes[0]), c.inside) << c.left << "," << c.top;
}

TEST(NumberLineMath, JudgesTheArrangement) {
    const std::array<std::int32_t, 3> numbers{7, 42, 3};
    // card 3 left, card 1 middle, card 2 right
    EXPECT_EQ(JudgeNumberLine(numbers, {CardAt(176, 100), CardAt(272, 100), CardAt(80, 100)}, kBoxes),
              QStringLiteral("Correct !"));
    // every card in a box, another order
    EXPECT_EQ(JudgeNumberLine(numbers, {CardAt(80, 100), CardAt(176, 100), CardAt(272, 100)}, kBoxes),
              QStringLiteral("Not correct !"));
    // two cards sharing a box
    EXPECT_EQ(JudgeNumberLine(numbers, {CardAt(176, 100), CardAt(272, 100), CardAt(274, 105)}, kBoxes),
              QStringLiteral("Not correct !"));
    // one card sticking out by a pixel
    EXPECT_EQ(JudgeNumberLine(numbers, {CardAt(176, 100), CardAt(272, 100), CardAt(88, 100)}, kBoxes), QString());
    // the cards at their start places above the boxes
    EXPECT_EQ(JudgeNumberLine(numbers, {CardAt(80, 24), CardAt(176, 24), CardAt(272, 24)}, kBoxes), QString());
}

TEST(NumberLineMath, ThreeDifferentNumbersUpTo99) {
    test::FixedDice dice(31);
    Randomize();
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::array<std::int32_t, 3> n = DrawNumberLineTask();
        ASSERT_NE(n[0], n[1]);
        ASSERT_NE(n[0], n[2]);
        ASSERT_NE(n[1], n[2]);
        for (std::int32_t v : n) {
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 99);
            seen.insert(v);
        }
    }
    EXPECT_TRUE(seen.count(0) && seen.count(99));
}

}  // namespace
}  // namespace kv
