// Legend blocks of the numerical calculus topics: the method, its range and
// parameters, and the keys of the function and of the marked results.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What each block reads of its topic's window, taken where the legend is
// collected (the calculus topics' records) while the window is open: edit
// texts trimmed (number edits also without trailing zeros), boxes, choices.

// "Fourier Series"
struct FourierLegendValues {
    bool Analysis = false;   // the harmonic analysis is chosen
    QString Formula{}, Abscissas{};
};
// "Harmonic synthesis": the display chosen (1 complete function, 2 single
// functions, 3 a selection, 0 none), the count of single functions, the
// selected steps
struct HarmonicLegendValues {
    QString Formula{}, From{}, To{};
    int Display = 0, Count = 0;
    QStringList Steps{};
};
// "Taylor Series": the initial position, the function, the polynomials
struct TaylorLegendValues {
    QString Start{}, Formula{};
    QStringList Polynomials{};
};
// "Calculation of zeros"
struct ZerosLegendValues {
    QString From{}, To{}, Formula{};
    bool ShowLeft = false, ShowRight = false;
    int LeftMethod = -1, RightMethod = -1;
};
// "Integration methods" while it shows its first page
struct IntegrationMethodsLegendValues {
    bool Checking = false;
    int Method = -1;   // 0 rectangles, 1 trapezoids, 2 Simpson, -1 none checked
    QString Formula{}, From{}, To{};
    int Steps = 0;
};
// "Integrals": page 1 explicit functions, 2 polar form, 0 another
struct IntegralsLegendValues {
    int Page = 0;
    QString From{}, To{}, Upper{}, Lower{};
    QString PolarFrom{}, PolarTo{}, Polar{};
};

// The block of each topic whose window is open; the legend runs them in the
// order Fourier, harmonic synthesis, Taylor, zeros, integration methods,
// integrals.
void AddCalculusMethodLegend(std::vector<LegendItem>& items, const FourierLegendValues& values);
void AddCalculusMethodLegend(std::vector<LegendItem>& items, const HarmonicLegendValues& values);
void AddCalculusMethodLegend(std::vector<LegendItem>& items, const TaylorLegendValues& values);
void AddCalculusMethodLegend(std::vector<LegendItem>& items, const ZerosLegendValues& values);
void AddCalculusMethodLegend(std::vector<LegendItem>& items, const IntegrationMethodsLegendValues& values);
void AddCalculusMethodLegend(std::vector<LegendItem>& items, const IntegralsLegendValues& values);

}  // namespace kv
