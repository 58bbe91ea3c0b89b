// What the 3D integrals window hands to the 3D window and its solid builders
// before it opens them, and the switches of its value tables.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace kv {

inline QString IntegralFormula1;                                // first formula in X: f1(x), or x(k)
inline QString IntegralFormula2;                                // second formula in X: f2(x), or y(k)
inline constinit double IntegralUnitFactor = 1.0;               // factor of the builders' range tests
inline constinit std::uint8_t IntegralSecondFunction = 0;       // 1: the single solid is f2's (object colour 2)
inline constinit std::uint8_t IntegralBothFunctions = 0;        // 1: the solids of f1 and f2 together
inline constinit std::uint8_t IntegralGridFineness = 2;         // 1 coarse, 2 medium, 3 fine, 4 very fine
inline constinit std::uint8_t IntegralTableAutoCalc = 0;        // 1: a value table calculates when it opens
inline constinit std::uint8_t IntegralTableMode = 1;            // 1 radius, 2 circle in degrees, 3 in radians
inline constinit std::uint8_t IntegralTableOfF1 = 1;            // 1: the table of f1(x), 0: of f2(x)
// The three printed columns of the function values table, while it is open.
inline std::array<std::unique_ptr<QStringList>, 3> IntegralValueColumns{};

}  // namespace kv
