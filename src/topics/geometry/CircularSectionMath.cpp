/*
 * Completes a circular section or a circular segment from exactly two of its measures and derives
 * the remaining results. Each solver copies the given values into its result, picks the branch for
 * the pair at hand and computes the missing inputs there; a common tail then adds the derived
 * values and checks the whole. Bad numbers are mostly not caught where they arise: a division by
 * zero or the root of a negative number runs on as infinity or NaN until the final test turns it
 * into NoResult. The functions share no state and report each refusal through the outcome.
 */
#include "topics/geometry/CircularSectionMath.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// Multiplying by this turns degrees into radians, dividing turns radians into degrees.
constexpr long double kRad = kPi / 180;

bool Finite(std::initializer_list<long double> values) {
    for (long double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Both parts are computed from exactly two given measures.
template <std::size_t N>
bool TwoGiven(const std::array<std::optional<long double>, N>& given) {
    int count = 0;
    // A measure given as 0 counts as given; an empty entry does not. Three or more values fail the
    // test just as one does.
    for (const auto& g : given) count += g.has_value();
    return count == 2;
}

}  // namespace

CirclePartResult<CircleSectionValues> SolveCircleSection(
    const std::array<std::optional<long double>, kSectionMeasureCount>& given) {
    if (!TwoGiven(given)) return {CirclePartOutcome::TooFew, {}};
    const auto has = [&given](SectionMeasure m) { return given[m].has_value(); };
    CircleSectionValues m;
    long double& r = m.Radius;
    long double& A = m.Area;
    long double& u = m.Perimeter;
    long double& alpha = m.Angle;
    long double& b = m.Arc;
    // The 0 for a measure not given is a placeholder, which the chosen branch or the tail
    // overwrites before it is used.
    const auto value = [&given](SectionMeasure k) { return given[k].value_or(0); };
    r = value(kSectionRadius);
    A = value(kSectionArea);
    u = value(kSectionPerimeter);
    alpha = value(kSectionAngle);
    b = value(kSectionArc);
    // Set where u was typed, so that the tail does not recompute it from r and change its last
    // digits.
    bool keepPerimeter = false;
    if (has(kSectionArea) && has(kSectionRadius)) {
        // With r = 6 and A = 30 the angle is 10800 / (36 pi), about 95.49 degrees, and the arc is
        // 60 / 6 = 10.
        alpha = 360 * A / (kPi * r * r);
        b = 2 * A / r;
    } else if (has(kSectionArea) && has(kSectionArc)) {
        r = 2 * A / b;
        alpha = 360 * A / (kPi * r * r);
    } else if (has(kSectionArea) && has(kSectionAngle)) {
        r = std::sqrt(360 * A / (alpha * kPi));
        b = 2 * A / r;
    } else if (has(kSectionArea) && has(kSectionPerimeter)) {
        // The perimeter is that of the whole circle, not the outline of the section, so it fixes
        // the radius by itself.
        r = u / (2 * kPi);
        alpha = 360 * A / (kPi * r * r);
        b = 2 * A / r;
        keepPerimeter = true;
    } else if (has(kSectionPerimeter) && has(kSectionRadius)) {
        // Perimeter and radius say the same thing about the circle and leave the angle open.
        return {CirclePartOutcome::Infinite, {}};
    } else if (has(kSectionPerimeter) && has(kSectionArc)) {
        r = u / (2 * kPi);
        A = b * r / 2;
        alpha = 360 * A / (kPi * r * r);
        keepPerimeter = true;
    } else if (has(kSectionPerimeter) && has(kSectionAngle)) {
        r = u / (2 * kPi);
        b = 2 * kPi * r * alpha / 360;
        A = r * b / 2;
        keepPerimeter = true;
    } else if (has(kSectionRadius) && has(kSectionArc)) {
        A = b * r / 2;
        alpha = 360 * A / (kPi * r * r);
    } else if (has(kSectionRadius) && has(kSectionAngle)) {
        b = 2 * kPi * r * alpha / 360;
        A = r * b / 2;
    } else {   // arc and angle
        r = 360 * b / (2 * kPi * alpha);
        A = b * r / 2;
    }
    m.Chord = 2 * r * std::sin(alpha / 2 * kRad);
    if (!keepPerimeter) u = 2 * kPi * r;
    m.CircleArea = kPi * r * r;
    // Sector minus triangle. Above 180 degrees the sine turns negative and the triangle is added,
    // so the formula also holds for the larger part: r = 6 and 270 degrees give about 102.8.
    m.SegmentArea = r * r / 2 * (alpha * kRad - std::sin(alpha * kRad));
    // A full circle of 360 degrees passes. Radius 2 with arc 20 gives about 573 degrees and is
    // refused.
    if (!Finite({r, A, u, alpha, b, m.Chord, m.CircleArea, m.SegmentArea}) || alpha > 360 || !(r > 0) || !(alpha > 0))
        return {CirclePartOutcome::NoResult, {}};
    return {CirclePartOutcome::Solved, m};
}

CirclePartResult<CircleSegmentValues> SolveCircleSegment(
    const std::array<std::optional<long double>, kSegmentMeasureCount>& given) {
    if (!TwoGiven(given)) return {CirclePartOutcome::TooFew, {}};
    const auto has = [&given](SegmentMeasure m) { return given[m].has_value(); };
    CircleSegmentValues m;
    long double& r = m.Radius;
    long double& A = m.Area;
    long double& h = m.Height;
    long double& alpha = m.Angle;
    long double& s = m.Chord;
    const auto value = [&given](SegmentMeasure k) { return given[k].value_or(0); };
    r = value(kSegmentRadius);
    A = value(kSegmentArea);
    h = value(kSegmentHeight);
    alpha = value(kSegmentAngle);
    // Height equal to radius is refused here too, although a half disc can be entered through an
    // angle of 180 degrees.
    if (has(kSegmentHeight) && has(kSegmentRadius) && h >= r) return {CirclePartOutcome::HeightTooLarge, {}};
    if (has(kSegmentAngle) && alpha > 180) return {CirclePartOutcome::AngleTooLarge, {}};
    // The segment's area from r and alpha; the arc from the sector = segment + triangle ABM.
    const auto area = [&] { return r * r / 2 * (alpha * kRad - std::sin(alpha * kRad)); };
    // These helpers read the measures by reference, so each may run only after its operands are
    // set; the arc needs A, r, h and s.
    const auto arc = [&] { return (2 * A + (r - h) * s) / r; };
    // Radius minus the distance from M to the chord. Taking the positive root keeps h at or below
    // r, which fits angles up to 180 degrees.
    const auto heightOf = [&] { return r - std::sqrt(4 * r * r - s * s) / 2; };
    if (has(kSegmentArea) && has(kSegmentRadius)) {
        return {CirclePartOutcome::NotExact, {}};
    } else if (has(kSegmentArea) && has(kSegmentHeight)) {
        // The half disc is the segment of least area for its height.
        if (A < kPi * h * h / 2) return {CirclePartOutcome::NoResult, {}};
        // The centre angle t of the segment solves h^2 (t - sin t) / (2 (1 - cos(t/2))^2) = A;
        // that area falls as t grows, from any size near 0 to the half disc at
        // t = pi, so halving the interval finds t to the last digit.
        const auto areaAt = [h](long double t) {
            // Written with the sine because subtracting a cosine near 1 would lose the digits of a
            // small t.
            const long double q = std::sin(t / 4), fall = 2 * q * q;   // 1 - cos(t/2)
            return h * h * (t - std::sin(t)) / (2 * fall * fall);
        };
        // The end 0 itself is not evaluated, where the quotient would be 0/0. For h = 2 and A = 10
        // the first middle, pi/2, gives about 13.3, which is too large, so lo moves up.
        long double lo = 0, hi = kPi;
        for (int k = 0; k < 200 && lo < hi; ++k) {
            const long double mid = (lo + hi) / 2;
            // Stops once no representable number lies between the two ends.
            if (mid <= lo || mid >= hi) break;
            (areaAt(mid) > A ? lo : hi) = mid;
        }
        const long double t = (lo + hi) / 2, q = std::sin(t / 4);
        r = h / (2 * q * q);
        s = 2 * r * std::sin(t / 2);
        alpha = t / kRad;
    } else if (has(kSegmentArea) && has(kSegmentAngle)) {
        r = std::sqrt(2 * A / (alpha * kRad - std::sin(alpha * kRad)));
        s = 2 * r * std::sin(alpha / 2 * kRad);
        h = heightOf();
    } else if (has(kSegmentRadius) && has(kSegmentHeight)) {
        // Half the chord squared equals h (2r - h): r = 6 and h = 3 give s of about 10.39 and an
        // angle of 120 degrees.
        s = 2 * std::sqrt(2 * h * r - h * h);
        alpha = 2 * std::asin(s / (2 * r)) / kRad;
        A = area();
    } else if (has(kSegmentRadius) && has(kSegmentAngle)) {
        s = 2 * r * std::sin(alpha / 2 * kRad);
        h = heightOf();
        A = area();
    } else {   // height and angle
        const long double half = std::sin(alpha / 2 * kRad), q = 2 * h / (half * half);
        // The larger root of the quadratic in r; the smaller one would put h above the radius. For
        // h = 3 and 120 degrees q is 8, and r = 2 + 4 = 6.
        r = std::sqrt(q * q / 4 - h * h / (half * half)) + q / 2;
        s = 2 * r * half;
        A = area();
    }
    m.Arc = arc();
    m.Perimeter = 2 * kPi * r;
    m.CircleArea = kPi * r * r;
    m.SectorArea = kPi * r * r * alpha / 360;
    if (!Finite({r, A, h, alpha, s, m.Arc, m.Perimeter, m.SectorArea}) || alpha > 180 || !(r > 0) || !(alpha > 0))
        return {CirclePartOutcome::NoResult, {}};
    return {CirclePartOutcome::Solved, m};
}

}  // namespace kv
