// Legend blocks of the discrete distributions (binomial, Poisson,
// hypergeometric) and of the hypothesis test.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the blocks take from the distribution windows: whether each is open
// and its parameter edits as typed, read where the legend is collected (the
// stochastics topics' records).
struct BinomialLegendValues {
    bool Open = false;
    QString N{}, P{}, X{};
};
struct PoissonLegendValues {
    bool Open = false;
    QString Mean{}, X{};   // mu and x
};
struct HypergeometricLegendValues {
    bool Open = false;
    QString Population{}, Defective{}, Sample{};   // N, d and n
};

// What the block takes from the hypothesis test window.
struct HypothesisTestLegendValues {
    bool Open = false;
    bool SecondPage = false;   // the page of the error of the second kind is shown
    // The kind of test checked: 1 left-sided, 2 right-sided, 3 two-sided, 0 none.
    std::uint8_t Kind = 0;
    // The edits as typed: the size of the sample, the number of objects with
    // the characteristic, po and the probability of mistake; the caption of
    // the error of the second kind.
    QString Sample{}, Count{}, P{}, Significance{}, Risk{};
};

// The block of an open distribution window (the legend runs them in the
// order binomial, Poisson, hypergeometric): the bar key, the kind of graph
// and the parameters.
void AddBinomialLegend(std::vector<LegendItem>& items, const BinomialLegendValues& values);
void AddPoissonLegend(std::vector<LegendItem>& items, const PoissonLegendValues& values);
void AddHypergeometricLegend(std::vector<LegendItem>& items, const HypergeometricLegendValues& values);
// The block of the hypothesis test window, by the page it shows.
void AddHypothesisTestLegend(std::vector<LegendItem>& items, const HypothesisTestLegendValues& values);

}  // namespace kv
