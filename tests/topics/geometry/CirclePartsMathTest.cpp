// The circular section and segment calculations without the window.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "topics/geometry/CircularSectionMath.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;

using SectionGiven = std::array<std::optional<long double>, kSectionMeasureCount>;
using SegmentGiven = std::array<std::optional<long double>, kSegmentMeasureCount>;

// The sector of radius r and angle alpha from the closed forms.
struct Sector {
    // Angles are in degrees. The perimeter is that of the whole circle, not the outline of the
    // sector, so it depends on the radius alone.
    double r, alpha, area, perimeter, arc, chord, circle, segment;
};
// The segment is the sector minus the triangle under the chord, r^2 / 2 * (t - sin t). Above 180
// degrees sin t turns negative and the same formula adds the triangle, so the 300 degree sector
// needs no case of its own.
Sector SectorOf(double r, double alpha) {
    const double t = alpha * kPi / 180;
    return {r, alpha, r * r * t / 2, 2 * kPi * r, r * t, 2 * r * std::sin(t / 2), kPi * r * r,
            r * r / 2 * (t - std::sin(t))};
}

// Every pair of the five section measures but (u, r) gives the sector back.
TEST(CircleSection, EveryPairGivesTheSectorBack) {
    // The first angle is 5/3 in radians, which makes the area 36 * (5/3) / 2 = 30; the second one
    // covers sectors wider than a half circle.
    for (const Sector& s : {SectorOf(6, 95.4929658551372), SectorOf(2.5, 300), SectorOf(10, 12)}) {
        // The order has to match the kSection indices, because the loops use i and j both as
        // measure index and as position here.
        const long double values[] = {s.r, s.area, s.perimeter, s.alpha, s.arc};
        for (int i = 0; i < kSectionMeasureCount; ++i)
            for (int j = i + 1; j < kSectionMeasureCount; ++j) {
                SCOPED_TRACE(testing::Message() << "r " << s.r << " pair " << i << j);
                SectionGiven given;
                given[static_cast<std::size_t>(i)] = values[i];
                given[static_cast<std::size_t>(j)] = values[j];
                const auto r = SolveCircleSection(given);
                // Both values fix only the radius, since u = 2 pi r, and leave the angle free. The
                // test relies on the radius index being the lower one, as j always exceeds i.
                if (i == kSectionRadius && j == kSectionPerimeter) {
                    EXPECT_EQ(r.Outcome, CirclePartOutcome::Infinite);
                    continue;
                }
                // A failed ASSERT leaves the whole test, so the remaining pairs and the checks
                // below it would not run.
                ASSERT_EQ(r.Outcome, CirclePartOutcome::Solved);
                const CircleSectionValues& m = r.Measures;
                for (auto [got, want] : {std::pair{m.Radius, s.r}, {m.Area, s.area}, {m.Perimeter, s.perimeter},
                                         {m.Angle, s.alpha}, {m.Arc, s.arc}, {m.Chord, s.chord},
                                         {m.CircleArea, s.circle}, {m.SegmentArea, s.segment}})
                    EXPECT_NEAR(static_cast<double>(got), want, 1e-9 * std::max(1.0, want));
            }
    }
    // r 6, A 30: alpha 95.493, chord 8.882, u 37.699, circle 113.097, segment 12.083
    SectionGiven given;
    // Area 30 gives t = 2 * 30 / 36 = 1.6667, so the chord is 12 * sin(0.8333) = 8.882.
    given[kSectionRadius] = 6;
    given[kSectionArea] = 30;
    const auto r = SolveCircleSection(given);
    EXPECT_NEAR(static_cast<double>(r.Measures.Chord), 8.882, 5e-4);
    EXPECT_NEAR(static_cast<double>(r.Measures.SegmentArea), 12.083, 5e-4);
    // r 1, A 4: alpha 458.4
    given[kSectionRadius] = 1;
    // t = 2 * 4 / 1 = 8 radians, more than a full turn, so no sector fits.
    given[kSectionArea] = 4;
    EXPECT_EQ(SolveCircleSection(given).Outcome, CirclePartOutcome::NoResult);
    // Radius and area are still set, so this makes three values; that too is expected to come back
    // as TooFew.
    given[kSectionArc] = 1;
    EXPECT_EQ(SolveCircleSection(given).Outcome, CirclePartOutcome::TooFew);
}

// The segment from its pairs: closed forms from r and alpha; from A and h
// the angle is found to the last digit.
TEST(CircleSegment, PairsRefusalsAndTheSegmentOfAreaAndHeight) {
    // With these numbers h is 3, the chord 10.392 and the area 22.111.
    const double r = 6, alpha = 120, t = alpha * kPi / 180;
    const double h = r * (1 - std::cos(t / 2)), area = r * r / 2 * (t - std::sin(t)), chord = 2 * r * std::sin(t / 2);
    const long double values[] = {r, area, h, alpha};
    // Indices follow the order radius, area, height, angle. The two pairs left out are checked
    // further down: radius with area is refused, area with height has its own loop.
    for (auto [i, j] : {std::pair{1, 3}, {0, 2}, {0, 3}, {2, 3}}) {
        SCOPED_TRACE(testing::Message() << "pair " << i << j);
        SegmentGiven given;
        given[static_cast<std::size_t>(i)] = values[i];
        given[static_cast<std::size_t>(j)] = values[j];
        const auto got = SolveCircleSegment(given);
        ASSERT_EQ(got.Outcome, CirclePartOutcome::Solved);
        const CircleSegmentValues& m = got.Measures;
        for (auto [value, want] : {std::pair{m.Radius, r}, {m.Area, area}, {m.Height, h}, {m.Angle, alpha},
                                   {m.Chord, chord}, {m.Arc, r * t}, {m.SectorArea, r * r * t / 2},
                                   {m.Perimeter, 2 * kPi * r}})
            EXPECT_NEAR(static_cast<double>(value), want, 1e-9 * std::max(1.0, want));
    }
    // area and height give the segment back whole, narrow or wide: r 6 at 20,
    // 125 and 180 degrees, r 5 at 90
    for (auto [radius, degrees] : {std::pair{6.0, 20.0}, {6.0, 125.0}, {6.0, 180.0}, {5.0, 90.0}}) {
        SCOPED_TRACE(testing::Message() << "r " << radius << ", alpha " << degrees);
        const double tt = degrees * kPi / 180;
        SegmentGiven fromAreaAndHeight;
        // At 180 degrees the height equals the radius and the area is pi h^2 / 2, the very limit
        // below which NoResult is expected, so rounding in these inputs must not tip the case into
        // a refusal.
        fromAreaAndHeight[kSegmentArea] = radius * radius / 2 * (tt - std::sin(tt));
        fromAreaAndHeight[kSegmentHeight] = radius * (1 - std::cos(tt / 2));
        const auto back = SolveCircleSegment(fromAreaAndHeight);
        ASSERT_EQ(back.Outcome, CirclePartOutcome::Solved);
        EXPECT_NEAR(static_cast<double>(back.Measures.Radius), radius, 1e-9 * radius);
        EXPECT_NEAR(static_cast<double>(back.Measures.Angle), degrees, 1e-8 * degrees);
        EXPECT_NEAR(static_cast<double>(back.Measures.Chord), 2 * radius * std::sin(tt / 2), 1e-9 * radius);
    }

    struct Refusal {
        const char* name;
        // Filled by position below: radius, area, height, angle.
        SegmentGiven given;
        CirclePartOutcome want;
    };
    // The values sit close to the limits: 180.5 is just past the widest angle, and a height of 6
    // just reaches the radius, which is refused here although area with height accepts the half
    // disc. For height 1 the smallest possible area is about 1.571, so 1 is too little.
    const Refusal refusals[] = {
        {"area and radius", {6, 22, std::nullopt, std::nullopt}, CirclePartOutcome::NotExact},
        {"height of the radius", {6, std::nullopt, 6, std::nullopt}, CirclePartOutcome::HeightTooLarge},
        {"angle above 180", {6, std::nullopt, std::nullopt, 180.5}, CirclePartOutcome::AngleTooLarge},
        // below the half disc's pi h^2 / 2 no segment of up to 180 degrees has the height
        {"area 1 with height 1", {std::nullopt, 1, 1, std::nullopt}, CirclePartOutcome::NoResult},
        {"one value", {6, std::nullopt, std::nullopt, std::nullopt}, CirclePartOutcome::TooFew},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SolveCircleSegment(c.given).Outcome, c.want);
    }
}

}  // namespace
}  // namespace kv
