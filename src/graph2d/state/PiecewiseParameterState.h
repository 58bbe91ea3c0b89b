// The parameter of "Piecewise defined functions": the value shown is the
// slider position times PiecewiseScale plus PiecewiseOffset.
#pragma once

namespace kv {

inline constinit double PiecewiseScale = 0;    // the step width of the parameter
inline constinit double PiecewiseOffset = 0;   // its initial value

}  // namespace kv
