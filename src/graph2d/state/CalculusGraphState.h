// Flags of the calculus topics that the 2D graph window reads: the graph
// window's state while one of those topics shows its graph.
#pragma once
#include <cstdint>

#include "graph2d/state/StateList.h"

namespace kv {

#define KV_CALCULUS_GRAPH_STATE(X)                                                          \
    X(std::uint8_t, TangentNormalGraph, 0)   /* tangent-normal-secant graph shown */         \
    X(std::uint8_t, RunningPointMode, 0)     /* running-point animation of a function graph */ \
    X(std::uint8_t, RunningPointExample, 0)
KV_CALCULUS_GRAPH_STATE(KV_DECLARE_STATE)

// Every flag above back at its start value.
inline void ResetCalculusGraphState() {
    KV_CALCULUS_GRAPH_STATE(KV_RESET_STATE)
}

}  // namespace kv
