// The calculations of the "Circular segment - Circular section" window without
// its controls: the circular section (sector) ABM and the circular segment
// over the chord AB, each from two of its measures. Angles in degrees.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace kv {

// The section's measures in the order of its edits.
enum SectionMeasure : std::uint8_t { kSectionRadius, kSectionArea, kSectionPerimeter, kSectionAngle, kSectionArc, kSectionMeasureCount };
// The segment's measures in the order of its edits.
enum SegmentMeasure : std::uint8_t { kSegmentRadius, kSegmentArea, kSegmentHeight, kSegmentAngle, kSegmentMeasureCount };

struct CircleSectionValues {
    long double Radius = 0, Area = 0, Perimeter = 0, Angle = 0, Arc = 0;   // the inputs, completed
    long double Chord = 0, CircleArea = 0, SegmentArea = 0;               // the results
};

struct CircleSegmentValues {
    long double Radius = 0, Area = 0, Height = 0, Angle = 0;              // the inputs, completed
    long double Arc = 0, Chord = 0, CircleArea = 0, Perimeter = 0, SectorArea = 0;
};

enum class CirclePartOutcome : std::uint8_t {
    Solved,
    TooFew,          // not exactly two values given (catalogue 95 with "2")
    Infinite,        // section: perimeter and radius (98)
    NoResult,        // the angle comes out above 360 (section) or 180 (segment), or no segment has the values (101)
    HeightTooLarge,  // segment: the height not below the radius (108)
    AngleTooLarge,   // segment: a given angle above 180 (173)
    NotExact,        // segment: area and radius (104)
};

template <class Values>
struct CirclePartResult {
    CirclePartOutcome Outcome = CirclePartOutcome::NoResult;
    Values Measures{};
};

// From the two given measures (an empty entry is not given). The section
// takes the first pair of (A, r), (A, b), (A, alpha), (A, u), (u, r),
// (u, b), (u, alpha), (r, b), (r, alpha), (b, alpha).
CirclePartResult<CircleSectionValues> SolveCircleSection(
    const std::array<std::optional<long double>, kSectionMeasureCount>& given);
// The segment takes the first pair of (A, r), (A, h), (A, alpha), (r, h),
// (r, alpha), (h, alpha). From A and h the chord is approximated
// (s = 1.4947 A / h); a segment with an angle up to 180 degrees has at least
// the area pi h^2 / 2, so a smaller area is refused.
CirclePartResult<CircleSegmentValues> SolveCircleSegment(
    const std::array<std::optional<long double>, kSegmentMeasureCount>& given);

}  // namespace kv
