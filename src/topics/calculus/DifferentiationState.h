// Module state of the differentiation topic that the graph window's painter,
// the symbolic window and the topic's own window read.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace kv {

// The twelve result lists of the curve discussion, created with the
// differentiation window and freed when it closes (index 0 is list 1):
//  1 x of every zero and pole line, in line order   2 zero x
//  3 extremum x   4 inflection x   5 zero y ("0")   6 extremum y
//  7 inflection y   8 pole x   9, 10 maximum x, y   11, 12 minimum x, y
inline constexpr int kDerivativeListCount = 12;
inline constinit std::array<std::unique_ptr<QStringList>, kDerivativeListCount> DerivativeLists{};
// The pass of the running discussion: 0 the function, 1 its first, 2 its
// second difference quotient.
inline constinit std::uint8_t DerivativePass = 0;
// 1 while an analytic example of the differentiation window runs: the
// symbolic window then calculates at once.
inline constinit std::uint8_t DifferentiationExampleRunning = 0;

}  // namespace kv
