// The values of the four built-in graph layouts of every topic window with
// graph layouts, one row per window in the fixed order of the layout topic
// table (row 1 "Mathematical functions I" .. row 50 "Defined pairs"). Layout 3
// is mostly the plain one: blue, solid, thin pens, blue axes, linear scaling.
// The rows of windows that show their own example preset instead carry only
// "values off" and "linear".
#pragma once
#include <array>

#include "graph2d/styles/GraphLayoutValues.h"

namespace kv {

// Sizes the table below and is the highest number TopicLayoutRow accepts. Raise it together with
// adding a row: more rows than this do not compile, but fewer would compile and leave
// value-initialised rows at the end.
inline constexpr int kLayoutTopicRows = 50;

// The layouts shared by the circular segment and section window and the two
// windows of conic sections with the midpoint formula.
inline constexpr std::array<LayoutValues, 4> kCircleAndConicLayouts = {
    {LayoutCell("AsLTgfi, axis blue; 1 black, 3 blue"),
     LayoutCell("ASLTgfi, axis green; 1 red, 3 red; values off"),
     LayoutCell("AsLTGfi, axis blue; 1-3 blue; linear"),
     LayoutCell("ASLTgfI, axis black; 2 green, 3 blue")}};

// A row is found by its position alone; the numbers in the comments are not checked. New rows
// therefore belong at the end, since one inserted in the middle would shift those after it and
// give the callers of TopicLayoutRow another window's layouts. Within a row the cells are layouts
// 1 to 4, at indices 0 to 3. Rows 27, 32 and 33 share one constant, so a change there reaches all
// three. The fill numbers are those used in the fill keys: row 48 sets fill 30, the number in the
// regression window's LayoutFillKey.
inline constexpr std::array<std::array<LayoutValues, 4>, kLayoutTopicRows> kTopicLayouts = {{
    // 1 Mathematical functions I
    {{LayoutCell("asLTgFi, axis blue; 1 red bold, 2 blue, 3-4 green"),
      LayoutCell("ASLTgFi, axis blue; 1 red bold, 2 blue, 3-4 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-24 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 red bold, 2 blue, 3-4 green")}},
    // 2 Mathematical functions II
    {{LayoutCell("asLTgFi, axis blue; 1 red bold"),
      LayoutCell("ASLTgFI, axis black; 1 red bold"),
      LayoutCell("AsLTGFi, axis blue; 1-24 blue; linear"),
      LayoutCell("AsLTGFi, axis black; 1 blue bold, 3-4 fuchsia, 11 black dashed")}},
    // 3 Functions in parametric and polar form
    {{LayoutCell("asLTgFi, axis blue; 1 red"),
      LayoutCell("ASLTgFi, axis blue; 1 green; values off"),
      LayoutCell("ASLTGFI, axis black; 1-2 blue"),
      LayoutCell("ASLTGFi, axis black; 1 blue")}},
    // 4 Piecewise defined functions
    {{LayoutCell("asLTgFi, axis blue; 1-4 blue bold"),
      LayoutCell("ASLTgFi, axis blue; 1 green, 2 red, 3 blue, 4 black; values off"),
      LayoutCell("AsLTGF-, axis blue; 1-4 blue"),
      LayoutCell("ASLTGFI, axis black; 1 blue, 2 black dashed, 3 fuchsia")}},
    // 5 Curve families - Functions with parameters
    {{LayoutCell("asLTgFi, axis blue; 1 red"),
      LayoutCell("ASLTgFI, axis black; 1 green"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGFi, axis black; 1 blue")}},
    // 6 Integrals
    {{LayoutCell("asLTgFi, axis blue; 1 red"),
      LayoutCell("ASLTgFI, axis black; 1 green"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("aslTgfi, axis black; 1 blue")}},
    // 7 Differentiation
    {{LayoutCell("AsLTgFi, axis blue; 1 blue, 2 green"),
      LayoutCell("ASLTgFi, axis blue; 1 green, 2 red; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-3 blue; linear"),
      LayoutCell("-SLTGFI, axis black; 1 blue, 2 black dashed")}},
    // 8 Polynomials I
    {{LayoutCell("AsLTgFi, axis blue; 1 blue, 2 green"),
      LayoutCell("ASLTgFi, axis red; 1 green, 2 red; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-3 blue; linear"),
      LayoutCell("-SLTGFI, axis black; 1 blue, 2 black dashed")}},
    // 9 Correlation between measured values
    {{LayoutCell("AsLTgFi, axis blue; 1 blue"),
      LayoutCell("ASLTgFi, axis red; 1 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("-SLTGFI, axis black; 1 blue")}},
    // 10 Parabola - Straight line
    {{LayoutCell("AsLTgFi, axis black; 1 blue, 2 green"),
      LayoutCell("ASLTgFI, axis black; 1 green, 2 red"),
      LayoutCell("AsLTGFi, axis blue; 1-2 blue; linear"),
      LayoutCell("ASLTGFi, axis green; 1 blue, 2 red")}},
    // 11 Rational functions
    {{LayoutCell("AsLTgFi, axis black; 1 blue, 4 green, 5 lime"),
      LayoutCell("ASLTgFi, axis blue; 1 green, 4 red, 5 yellow; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-5 blue"),
      LayoutCell("ASLTGFI, axis black; 1 red, 4 black bold, 5 green")}},
    // 12 Polynomial functions
    {{LayoutCell("AsLTgFi, axis black; 1 blue, 2 green, 3 red"),
      LayoutCell("ASLTgFi, axis blue; 1 green, 2 black, 3 red; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-5 blue; linear"),
      LayoutCell("ASLTGFI, axis black; 1 red, 2 black, 3 green bold")}},
    // 13 Newton interpolation
    {{LayoutCell("AsLTgFi, axis black; 1 blue"),
      LayoutCell("ASLTgFi, axis blue; 1 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGFI, axis black; 1 red")}},
    // 14 Sequences of numbers
    {{LayoutCell("AsLTgFi, axis black; 1 blue"),
      LayoutCell("ASLTgFi, axis blue; 1 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 red")}},
    // 15 Arithmetic and geometric series
    {{LayoutCell("AsLTgFi, axis black; 1 blue"),
      LayoutCell("ASLTgFi, axis blue; 1 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 red")}},
    // 16 Tangent - Normal - Secant
    {{LayoutCell("ASLTgFi, axis blue; 1 red, 2 purple, 3 green, 4 black"),
      LayoutCell("AsLTgFi, axis blue; 1 green, 2 purple, 3 green, 4 black; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-4 blue"),
      LayoutCell("ASLTgFI, axis black; 1 blue bold, 2 green, 3 red, 4 black bold")}},
    // 17 Integration methods
    {{LayoutCell("-"),
      LayoutCell("values off"),
      LayoutCell("linear"),
      LayoutCell("-")}},
    // 18 Upper and lower sums
    {{LayoutCell("ASLTgFi, axis blue; 1 red, 2 green, 3 red"),
      LayoutCell("AsLTgFi, axis blue; 1 black bold, 2 yellow, 3 blue; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-3 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 black, 2 yellow, 3 purple")}},
    // 19 Calculation of zeros
    {{LayoutCell("ASLTgFi, axis blue; 1 red"),
      LayoutCell("AsLTgFi, axis blue; 1 black; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 blue")}},
    // 20 Fourier Series
    {{LayoutCell("ASLTgFi, axis blue; 1 red, 2 green"),
      LayoutCell("AsLTgFi, axis blue; 1 black, 2 red; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-2 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 black, 2 purple bold")}},
    // 21 Taylor Series
    {{LayoutCell("asLTgFi, axis blue; 1 red"),
      LayoutCell("ASLTgFi, axis blue; 1 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGFi, axis black; 1 blue")}},
    // 22 Harmonic synthesis
    {{LayoutCell("asLTgFi, axis blue; 1 red"),
      LayoutCell("ASLTgFi, axis blue; 1 green; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 1 blue")}},
    // 23 General triangle
    {{LayoutCell("asLTgfi, axis blue; 1 red, 2 black, 3 fuchsia, 4 purple, 5 green, 6 yellow"),
      LayoutCell("ASLTgfi, axis blue; 1 green bold, 2 black, 3 fuchsia, 4 purple, 5-6 yellow; values off"),
      LayoutCell("AsLTGfi, axis blue; 1-7 blue"),
      LayoutCell("ASLTgfI, axis black; 1 blue, 2 black dashed, 3 fuchsia, 4 purple, 5 green, 6 yellow")}},
    // 24 Right-angled triangle
    {{LayoutCell("asLTgfi, axis blue; 1 red, 2 black, 3 fuchsia, 4 purple, 5 green, 6 yellow"),
      LayoutCell("ASLTgfi, axis blue; 1 green bold, 2 black, 3 fuchsia, 4 purple, 5-6 yellow; values off"),
      LayoutCell("AsLTGfi, axis blue; 1-7 blue"),
      LayoutCell("ASLTgfI, axis black; 1 blue, 2 black dashed, 3 fuchsia dashed, 4 purple, 5 green bold, 6 yellow")}},
    // 25 Ellipse - Regular polygon
    {{LayoutCell("asLTgFi, axis blue; 2 black, 3 blue"),
      LayoutCell("ASLTgFi, axis blue; 2 black, 3 blue; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-3 blue; linear"),
      LayoutCell("ASLTgFI, axis black; 2 green, 3 blue")}},
    // 26 Quadrilateral
    {{LayoutCell("AsLTgfi, axis blue; 1 purple, 2 black, 3 blue"),
      LayoutCell("ASLTgfi, axis green; 1 red bold, 2-3 red; values off"),
      LayoutCell("AsLTGfi, axis blue; 1-3 blue; linear"),
      LayoutCell("ASLTgfI, axis black; 2 green, 3 blue")}},
    // 27 Circular segment - Circular section
    kCircleAndConicLayouts,
    // 28 Angles and triangles in a circle
    {{LayoutCell("asLTgfi, axis blue; 1 red"),
      LayoutCell("ASLTgfi, axis blue; 1 green; values off"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTgfI, axis black; 1 blue")}},
    // 29 Affine maps
    {{LayoutCell("asLTgfi, axis blue; 1 red bold"),
      LayoutCell("ASLTgfi, axis blue; 1 red bold; values off"),
      LayoutCell("AsLTGfi, axis blue; 1-24 blue; linear"),
      LayoutCell("ASLTgfI, axis black; 1 blue bold, 3-4 fuchsia, 11 black dashed")}},
    // 30 Polygons
    {{LayoutCell("asLTgfi, axis blue; 1 red, 2 black, 3 fuchsia, 4 purple, 5 green, 6 yellow"),
      LayoutCell("ASLTgfi, axis blue; 1 green bold, 2 black, 3 fuchsia, 4 purple, 5-6 yellow; fill 19 blue, fill 20 green, fill 21 yellow, fill 22 purple, fill 23 gray; values off"),
      LayoutCell("AsLTGfi, axis blue; 1-7 blue; fill 19 blue, fill 20 blue, fill 21 blue, fill 22 blue, fill 23 blue"),
      LayoutCell("ASLTgfI, axis black; 1 blue, 2 gray, 3 fuchsia dashed, 4 purple, 5 green, 6 yellow; fill 19 yellow, fill 20 green, fill 21 green, fill 22 green, fill 23 green")}},
    // 31 Circle - Straight line - Point
    {{LayoutCell("-"),
      LayoutCell("values off"),
      LayoutCell("-"),
      LayoutCell("-")}},
    // 32 Conic sections with midpoint formula - Straight lines
    kCircleAndConicLayouts,
    // 33 Conic sections with midpoint formula
    kCircleAndConicLayouts,
    // 34 Equations
    {{LayoutCell("asLTgFi, axis blue; 1 blue, 2 fuchsia"),
      LayoutCell("ASLTgFi, axis blue; 1 green, 2 red; values off"),
      LayoutCell("AsLTGFi, axis blue; 1-3 blue; linear"),
      LayoutCell("-SLTgFI, axis black; 1 blue, 2 black")}},
    // 35 Equations of 2nd - 4th degree
    {{LayoutCell("-"),
      LayoutCell("-"),
      LayoutCell("linear"),
      LayoutCell("-")}},
    // 36 Cramer's Rule
    {{LayoutCell("AsLTgFi, axis blue; 1 red"),
      LayoutCell("ASLTGFI, axis black; 1 green"),
      LayoutCell("AsLTGFi, axis blue; 1-2 blue; linear"),
      LayoutCell("ASLTGFi, axis black; 1 green bold, 2 blue bold")}},
    // 37 Differential equations first order
    {{LayoutCell("asLTgfi, axis blue; 1 red"),
      LayoutCell("ASLTgfI, axis black; 1 green"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 blue bold")}},
    // 38 Differential equations second order
    {{LayoutCell("-"),
      LayoutCell("values off"),
      LayoutCell("linear"),
      LayoutCell("-")}},
    // 39 Set of differential equations
    {{LayoutCell("-"),
      LayoutCell("values off"),
      LayoutCell("linear"),
      LayoutCell("-")}},
    // 40 Direction fields of differential equations
    {{LayoutCell("-"),
      LayoutCell("values off"),
      LayoutCell("linear"),
      LayoutCell("-")}},
    // 41 Statistical analysis of measured values
    {{LayoutCell("AsLTgfi, axis blue; 1 blue"),
      LayoutCell("ASLTgfi, axis blue; 1 green; values off"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 green bold")}},
    // 42 Series of measurements
    {{LayoutCell("AsLTgfi, axis blue; 1 blue"),
      LayoutCell("ASLTgfI, axis black; 1 yellow"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 green bold")}},
    // 43 Discrete distributions - Binomial distribution
    {{LayoutCell("asLTgfi, axis blue; 1 blue"),
      LayoutCell("ASLTgfi, axis blue; 1 black; values off"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 green bold")}},
    // 44 Discrete distributions - Poisson distribution
    {{LayoutCell("AsLTgfi, axis blue; 1 blue"),
      LayoutCell("ASLTgfi, axis blue; 1 black; values off"),
      LayoutCell("AsLTGfi, axis blue; 1 black; linear"),
      LayoutCell("ASLTGfi, axis black; 1 green bold")}},
    // 45 Discrete distributions - Hypergeometric distribution
    {{LayoutCell("asLTgfi, axis blue; 1 blue"),
      LayoutCell("ASLTgfi, axis blue; 1 black; values off"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 green bold")}},
    // 46 Normal distribution
    {{LayoutCell("AsLTgfi, axis blue; 1 black, 2 green"),
      LayoutCell("ASLTgfI, axis black; 1 red, 2 purple"),
      LayoutCell("AsLTGfi, axis blue; 1-2 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 blue bold, 2 green bold")}},
    // 47 Continuous distributions
    {{LayoutCell("ASLTgFi, axis blue; 1 red"),
      LayoutCell("AsLTgFi, axis blue; 1 black; values off"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGFi, axis black; 1 black")}},
    // 48 Regression
    {{LayoutCell("ASLTgFi, axis blue; 1 red; fill 30 blue"),
      LayoutCell("ASLTgFI, axis black; 1 black; fill 30 green"),
      LayoutCell("AsLTGFi, axis blue; 1 blue; fill 30 blue; linear"),
      LayoutCell("ASLTGFi, axis black; 1 black; fill 30 yellow")}},
    // 49 Hypothesis test
    {{LayoutCell("asLTgfi, axis blue; 1 blue"),
      LayoutCell("ASLTgfi, axis blue; 1 yellow; values off"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 green bold")}},
    // 50 Defined pairs
    {{LayoutCell("asLTgfi, axis blue; 1 red"),
      LayoutCell("ASLTgfi, axis blue; 1 yellow; values off"),
      LayoutCell("AsLTGfi, axis blue; 1 blue; linear"),
      LayoutCell("ASLTGfi, axis black; 1 green bold")}},}};

// The layouts of row 1..50.
constexpr const std::array<LayoutValues, 4>& TopicLayoutRow(int row) {
    // Row numbers start at 1, so row 1 reads index 0 and row 48 reads index 47. Row 0 would become
    // -1 and then a huge unsigned index. The subscript is not checked at run time, but in a
    // constant expression such as the constexpr kTopics table a row outside 1 to 50 stops the
    // build. The row is not the style record index: the sums window uses record 13 with row 18.
    // The result refers into the table itself, so it stays valid for the whole run.
    return kTopicLayouts[static_cast<std::size_t>(row - 1)];
}

}  // namespace kv
