// The computation of the window "Theorem of intersecting lines": one missing
// length of the figure from two given lengths on the same straight line.
#pragma once
#include <array>
#include <cstdint>

namespace kv {

// The fifteen segments of the figure, in the tab order of their edits.
enum IntersectingSegment : std::uint8_t {
    kSA1, kSA2, kSB1, kSB2, kSC1, kSC2, kA1B1, kA1C1,
    kA2B2, kA2C2, kC1C2, kB1B2, kA1A2, kB1C1, kB2C2,
    kSegmentCount
};

inline constexpr std::array<const char*, kSegmentCount> kSegmentEditNames = {
    "Ed_SA1", "Ed_SA2", "Ed_SB1", "Ed_SB2", "Ed_SC1", "Ed_SC2", "Ed_A1B1", "Ed_A1C1",
    "Ed_A2B2", "Ed_A2C2", "Ed_C1C2", "Ed_B1B2", "Ed_A1A2", "Ed_B1C1", "Ed_B2C2"};

// The largest length an edit holds: five digits before the separator.
inline constexpr double kSegmentEditLimit = 100000.0;

enum class SegmentOutcome : std::uint8_t {
    Result,        // `Segment` gets `Value`
    NotPositive,   // the rule's difference is 0 or negative
    NoRule,        // no listed pair is given
    TooLarge,      // the sum does not fit into an edit
};

struct SegmentCompletion {
    SegmentOutcome Outcome = SegmentOutcome::NoRule;
    IntersectingSegment Segment = kSA1;
    double Value = 0;
};

// The first rule whose two inputs are both non-zero decides: on each ray
// S-X1, S-X2 and X1-X2, on each parallel X1-Y1, X1-Z1 and Y1-Z1 (a zero
// value counts as not given). The value is rounded to the three decimals
// of the edits, so that a difference such as 2.001 - 2 is 0.001.
SegmentCompletion CompleteSegment(const std::array<double, kSegmentCount>& values);

}  // namespace kv
