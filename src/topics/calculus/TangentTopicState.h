// Values of the "Tangent - Normal - Secant" topic that the function graph
// painter, the legend and the tangent-and-secant figure read.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace kv {

inline constinit std::uint8_t TangentExampleRunning = 0;   // the topic's own example drives the graph
// Slots t0..t5: t0 slope at the point, t1 the analysis position, t2/t3 slope
// and intercept of the tangent, t4/t5 of the normal.
inline constinit std::array<long double, 6> TangentValues{};
// The result lines of the last calculation for the graph legend; created
// with the window and freed when it closes.
inline constinit std::unique_ptr<QStringList> TangentLegend{};
// The function the graph shows; the graph window's formula picker changes it.
inline constinit QString TangentFormula{};

}  // namespace kv
