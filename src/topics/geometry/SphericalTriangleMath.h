// The triangle section of "Coordinate systems - Euler's triangle" without its
// controls: a spherical triangle on the unit sphere from three of its six
// elements (sides a, b, c opposite the corners A, B, C; angles alpha, beta,
// gamma at them), all in degrees, with its spherical excess.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace kv {

enum SphericalElement : std::uint8_t { kSideA, kSideB, kSideC, kAngleAlpha, kAngleBeta, kAngleGamma, kSphericalElementCount };

using SphericalElements = std::array<long double, kSphericalElementCount>;

enum class SphericalOutcome : std::uint8_t {
    Solved,
    TooFew,     // fewer than three given (catalogue 95 with "3")
    TooMany,    // more than three (96 with "3")
    NotExact,   // no triangle, or infinitely many, fit the two sides (or angles) and the angle (side) opposite one (104)
    NoResult,   // the values give no Euler triangle: every angle below 180, the sides together below 360, a positive excess (101)
};

struct SphericalResult {
    SphericalOutcome Outcome = SphericalOutcome::NoResult;
    SphericalElements Elements{};
    long double Excess = 0;
};

// Solves the triangle from exactly three given elements. Where two sides and
// an angle opposite one of them (or two angles and a side opposite one of
// them) fit two triangles, the one whose angle (side) from the law of sines
// is at most 90 degrees is taken. A degenerate figure (an element of 0 or
// 180 degrees, within 1e-9 degrees) is no triangle.
SphericalResult SolveSphericalTriangle(const std::array<std::optional<long double>, kSphericalElementCount>& given);

}  // namespace kv
