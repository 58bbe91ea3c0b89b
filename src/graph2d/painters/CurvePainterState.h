// What the curve painter of the graph window reads besides the formula lists:
// the range of the curve parameter, set by the topic window before it opens
// the graph window.
#pragma once

namespace kv {

inline constinit double CurveParamFrom = 0;          // the parameter k or w runs from here
inline constinit double CurveParamTo = 0;            // to here
inline constinit double ParameterRangeOverPi = 0;    // (|from| + |to|) / pi

}  // namespace kv
