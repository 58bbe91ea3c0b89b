// Flags and values of the stochastics topics that the 2D graph window reads.
#pragma once
#include <QString>
#include <cstdint>

#include "graph2d/state/StateList.h"

namespace kv {

#define KV_STOCHASTICS_GRAPH_STATE(X)                                                                          \
    X(std::uint8_t, ShowDensity, 0)          /* distribution forms: density instead of distribution function */ \
    X(std::uint8_t, HypothesisTestGraph, 0)  /* set by the hypothesis test form around its graph */             \
    X(std::uint8_t, RegressionGraph, 0)      /* set by the regression form around its graph */                  \
    X(double, RegressionCoefA, 0)            /* coefficients of the regression shown */                         \
    X(double, RegressionCoefB, 0)                                                                               \
    X(std::uint8_t, BinomialGraph, 0)        /* a distribution window holds its graph open */                   \
    X(std::uint8_t, PoissonGraph, 0)                                                                            \
    X(std::uint8_t, HypergeometricGraph, 0)                                                                     \
    X(double, BinomialBarShift, 0)           /* world x of the left edge of bar 0 */                            \
    X(double, PoissonBarShift, 0)                                                                               \
    X(double, HypergeometricBarShift, 0)                                                                        \
    X(double, HypothesisBarShift, 0)                                                                            \
    X(std::int32_t, HypothesisRangeLow, 0)   /* acceptance range of the hypothesis test's bar colours */        \
    X(std::int32_t, HypothesisRangeHigh, 0)                                                                     \
    X(std::uint8_t, MeasuredValuesGraph, 0)  /* set by the statistics form around its histogram */               \
    X(std::uint8_t, NormalCurveShown, 0)     /* the statistics form asks for the normal curve over the bars */  \
    X(QString, DistributionFormulaText, QString()) /* density formula of the continuous distribution shown */
KV_STOCHASTICS_GRAPH_STATE(KV_DECLARE_STATE)

// Every value above back at its start value.
inline void ResetStochasticsGraphState() {
    KV_STOCHASTICS_GRAPH_STATE(KV_RESET_STATE)
}

}  // namespace kv
