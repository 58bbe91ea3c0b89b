// The rules of the theorem of intersecting lines: a missing length of a ray
// or of a parallel as the difference or the sum of two given ones.
#include "topics/numbers/IntersectingLines.h"

#include <cmath>

namespace kv {

namespace {

struct Rule {
    IntersectingSegment first, second, result;
    bool difference;   // result = second - first; otherwise first + second
};

constexpr Rule kRules[] = {
    {kSA1, kSA2, kA1A2, true},   {kSA1, kA1A2, kSA2, false},
    {kSB1, kSB2, kB1B2, true},   {kSB1, kB1B2, kSB2, false},
    {kSC1, kSC2, kC1C2, true},   {kSC1, kC1C2, kSC2, false},
    {kA1B1, kA1C1, kB1C1, true}, {kA1B1, kB1C1, kA1C1, false},
    {kA2B2, kA2C2, kB2C2, true}, {kA2B2, kB2C2, kA2C2, false},
};

double ToThreeDecimals(double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

SegmentCompletion CompleteSegment(const std::array<double, kSegmentCount>& values) {
    for (const Rule& rule : kRules) {
        const double a = values[rule.first], b = values[rule.second];
        if (a == 0 || b == 0) continue;
        SegmentCompletion completion{.Segment = rule.result};
        const double value = ToThreeDecimals(rule.difference ? b - a : a + b);
        if (rule.difference && value <= 0) {
            completion.Outcome = SegmentOutcome::NotPositive;
        } else if (value >= kSegmentEditLimit) {
            completion.Outcome = SegmentOutcome::TooLarge;
        } else {
            completion.Outcome = SegmentOutcome::Result;
            completion.Value = value;
        }
        return completion;
    }
    return {};
}

}  // namespace kv
