// Bounds of the pieces of "Piecewise defined functions": line j holds the
// left and the right bound of piece j as number text.
#pragma once
#include <QStringList>
#include <memory>

namespace kv {

inline constinit std::unique_ptr<QStringList> PiecewiseLeftBounds{};
inline constinit std::unique_ptr<QStringList> PiecewiseRightBounds{};

}  // namespace kv
