// Legend blocks of the numerical calculus topics: the method, its range and
// parameters, and the keys of the function and of the marked results.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the blocks read of the topic windows, taken where the legend is
// collected (the calculus topics' records): edit texts trimmed (number edits
// also without trailing zeros), boxes, choices.
struct CalculusLegendValues {
    // "Fourier Series"
    bool Fourier = false, FourierAnalysis = false;
    QString FourierFormula{}, FourierAbscissas{};
    // "Harmonic synthesis": the display chosen (1 complete function, 2 single
    // functions, 3 a selection, 0 none), the count of single functions, the
    // selected steps
    bool Harmonic = false;
    QString HarmonicFormula{}, HarmonicFrom{}, HarmonicTo{};
    int HarmonicDisplay = 0, HarmonicCount = 0;
    QStringList HarmonicSteps{};
    // "Taylor Series": the initial position, the function, the polynomials
    bool Taylor = false;
    QString TaylorStart{}, TaylorFormula{};
    QStringList TaylorPolynomials{};
    // "Calculation of zeros"
    bool Zeros = false;
    QString ZerosFrom{}, ZerosTo{}, ZerosFormula{};
    bool ZerosShowLeft = false, ZerosShowRight = false;
    int ZerosLeftMethod = -1, ZerosRightMethod = -1;
    // "Integration methods" on its first page
    bool IntegrationMethods = false, IntegrationChecking = false;
    int IntegrationMethod = -1;   // 0 rectangles, 1 trapezoids, 2 Simpson, -1 none checked
    QString IntegrationFormula{}, IntegrationFrom{}, IntegrationTo{};
    int IntegrationSteps = 0;
    // "Integrals": page 1 explicit functions, 2 polar form, 0 another
    bool Integrals = false;
    int IntegralsPage = 0;
    QString IntegralsFrom{}, IntegralsTo{}, IntegralsUpper{}, IntegralsLower{};
    QString IntegralsPolarFrom{}, IntegralsPolarTo{}, IntegralsPolar{};
};

// The blocks of the topics whose windows are open, in the legend's order.
void AddCalculusMethodLegends(std::vector<LegendItem>& items, const CalculusLegendValues& values);

}  // namespace kv
