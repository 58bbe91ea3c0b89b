// The example colour presets of every topic window with graph examples, one
// row per window: what an example item of the window writes into the topic's
// style record before its graph opens. Rows keep the order of the windows'
// numbering of their records; "Operations with affine maps" and "Affine maps"
// share record 21 and differ in the grid.
#pragma once
#include <array>
#include <cstdint>

#include "graph2d/styles/GraphLayoutValues.h"
#include "platform/gfx/Color.h"

namespace kv {

struct ExamplePresetValues {
    std::uint8_t record;              // index into GraphStyles
    std::array<TColor, 24> colours;   // into slots 1..colourCount
    std::uint8_t colourCount;
    std::uint8_t solidFirst, solidLast;   // slots set solid and not bold
    std::uint8_t dashedSlot;          // a slot set dashed and not bold; 0 none
    LayoutValues look;                // the switches and the black axis
    bool silverAreaFill;              // FillColours 46 and GraphFillColor := silver
};

inline constexpr int kExamplePresetRows = 50;

inline constexpr std::array<ExamplePresetValues, kExamplePresetRows> kExamplePresetTable = {{
    // Mathematical functions I
    {0, {clBlue, clRed, clGreen, clPurple, clFuchsia, clLime, clGray, clAqua}, 8, 1, 8, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Mathematical functions II
    {1, {clBlue, clGreen, clPurple, clOlive, clMaroon, clGray, clAqua, clBlack, clGreen, clBlue, clFuchsia, clTeal, clLime, clNavy, clYellow, clRed, clBlue, clFuchsia, clBlue, clFuchsia, clGreen, clBlack, clRed, clGreen}, 24, 1, 24, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Functions in parametric and polar form
    {2, {clBlue, clGreen}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Piecewise defined functions
    {3, {clBlue, clRed, clGreen, clPurple, clFuchsia}, 5, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Curve families - Functions with parameters
    {4, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Differentiation
    {5, {clBlue, clRed, clGreen, clPurple, clFuchsia}, 5, 1, 4, 5, LayoutCell("ASLtGfi, axis black"), false},
    // Parabola - Straight line
    {6, {clBlue, clGreen}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Rational functions
    {7, {clBlue, clRed, clGreen, clPurple, clFuchsia, clMaroon, clYellow}, 7, 1, 7, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Polynomial functions
    {8, {clBlue, clRed, clPurple, clFuchsia, clGray, clGreen}, 6, 1, 6, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Newton interpolation
    {9, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Tangent - Normal - Secant
    {10, {clBlue, clRed, clGreen, clPurple}, 4, 1, 4, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Fourier Series
    {11, {clBlue, clGreen}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Sequences of numbers
    {12, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Upper and lower sums
    {13, {clBlue, clGreen, clRed}, 3, 1, 3, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Calculation of zeros
    {14, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // General triangle
    {15, {clBlue, clRed, clPurple, clFuchsia, clGray, clGreen, clMaroon, clOlive}, 8, 1, 7, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Right-angled triangle
    {16, {clBlue, clRed, clPurple, clFuchsia, clGray, clGreen, clMaroon, clOlive}, 8, 1, 7, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Ellipse - Regular polygon
    {17, {clBlue, clRed, clGreen}, 3, 1, 3, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Circular segment - Circular section
    {18, {clBlue, clRed, clGreen}, 3, 1, 3, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Quadrilateral
    {19, {clBlue, clGreen, clPurple}, 3, 1, 3, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Angles and triangles in a circle
    {20, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Operations with affine maps
    {21, {clBlue, clGray, clRed, clBlue, clGray, clMaroon, clPurple, clFuchsia, clNavy, clTeal, clGreen, clGray, clYellow, clOlive, clLime}, 15, 1, 15, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Affine maps
    {21, {clBlue, clGray, clRed, clBlue, clGray, clMaroon, clPurple, clFuchsia, clNavy, clTeal, clGreen, clGray, clYellow, clOlive, clLime}, 15, 1, 15, 0, LayoutCell("ASLtgfi, axis black"), false},
    // Polygons
    {22, {clBlue, clBlack, clFuchsia, clGreen, clGray, clPurple}, 6, 1, 6, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Circle - Straight line - Point
    {27, {clBlack, clPurple, clGreen, clBlue, clFuchsia}, 5, 1, 5, 0, LayoutCell("ASLtgfi, axis black"), false},
    // Conic sections with midpoint formula - Straight lines
    {28, {clBlue, clGreen, clPurple}, 3, 1, 3, 0, LayoutCell("ASltGfi, axis black"), false},
    // Equations of 2nd - 4th degree
    {29, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Equations
    {30, {clPurple, clBlue, clGreen}, 3, 1, 3, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Cramer's Rule
    {31, {clBlue, clGreen}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Differential equations first order
    {32, {clBlue}, 1, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Statistical analysis of measured values
    {33, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Discrete distributions - Binomial distribution
    {34, {clBlack}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Discrete distributions - Poisson distribution
    {35, {clBlack}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Discrete distributions - Hypergeometric distribution
    {36, {clBlack}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Normal distribution
    {37, {clBlue, clGreen}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Continuous distributions
    {38, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Regression
    {39, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Defined pairs
    {40, {clBlack, clBlue}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Integrals
    {41, {clBlack, clBlue}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), true},
    // Series of measurements
    {44, {}, 0, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Differential equations second order
    {45, {clBlue, clGreen}, 2, 1, 2, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Set of differential equations
    {46, {clBlue, clRed, clGreen}, 3, 1, 3, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Hypothesis test
    {47, {clBlack}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Arithmetic and geometric series
    {48, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Integration methods
    {49, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Direction fields of differential equations
    {50, {clBlack}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Taylor Series
    {51, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Harmonic synthesis
    {52, {clBlue}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Polynomials I
    {117, {clBlack, clGreen, clRed}, 3, 1, 3, 0, LayoutCell("ASLtGfi, axis black"), false},
    // Correlation between measured values
    {118, {clBlack}, 1, 1, 1, 0, LayoutCell("ASLtGfi, axis black"), false},}};

// The row of a record; for record 21 the first of its two rows
// ("Operations with affine maps"). Null for a record without preset.
constexpr const ExamplePresetValues* ExamplePresetOfRecord(int record) {
    for (const ExamplePresetValues& row : kExamplePresetTable) {
        if (row.record == record) return &row;
    }
    return nullptr;
}

}  // namespace kv
