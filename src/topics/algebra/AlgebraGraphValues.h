// Numbers the algebra topics store before they open the 2D graph window; the
// function graph painter computes their curves from them.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace kv {

// "Equations of 2nd - 4th degree": c0..c4, c0 the coefficient of x^4.
inline constinit std::array<double, 5> EquationCoefficients{};
// Its real roots as general number texts, and in parallel the 1-based row of
// each in the window's result list; created and freed with the window.
inline constinit std::unique_ptr<QStringList> EquationRoots{}, EquationRootsY{};
// "Newton interpolation": k0..k5, k0 the coefficient of x^5.
inline constinit std::array<double, 6> NewtonValues{};
// "Polynomials I": p0..p5, p0 the leading coefficient (the degree is the form's).
inline constinit std::array<long double, 6> PolyCoefficients{};
// Its conditions: the x and the value of condition j at index j (1 to 6).
inline constinit std::array<long double, 7> PolyConditionX{}, PolyConditionValue{};

// "Cramer's Rule": the first and the second straight line exist (1) or not (0).
inline constinit std::uint8_t CramerFirstNonzero = 0, CramerSecondNonzero = 0;

// "Set of differential equations": how many equations (1 to 3).
inline constinit std::uint8_t OdeSystemCount = 0;

// "Differential equations first order": 1 while the graph window shows its
// solution; the x texts and the y texts of the listed points, in the same
// order, made by its calculation and freed when the window closes.
inline constinit std::uint8_t DiffEquationGraph = 0;
inline constinit std::array<std::unique_ptr<QStringList>, 2> OdeFirstOrderLists{};

// "Polynomial functions": polynomials a[0..8] (index = power), d[0..17], and
// two sums of powers with real exponents.
inline constinit std::array<double, 9> PolyFuncCoeffsA{}, PolyFuncCoeffsB{}, PolyFuncCoeffsC{};
inline constinit std::array<double, 18> PolyFuncCoeffsD{};
inline constinit std::array<double, 9> PolyFuncTableA{};   // exponents, entries 0..7 used
inline constinit std::array<double, 9> PolyFuncTableB{};   // factors 0..7 and the constant 8
inline constinit std::array<double, 9> PolyFuncSumExponents{}, PolyFuncSumFactors{};

// "Rational functions": numerator r0..r5 and denominator r6..r11, highest
// power first; a sum of powers with exponents RationalWork and factors
// RationalFractions; the number of curves handed over.
inline constinit std::array<long double, 12> RationalCoefficients{};
inline constinit std::array<double, 7> RationalWork{}, RationalFractions{};
inline constinit std::uint8_t RationalTermCount = 0;

// "Parabola - Straight line": q0 x^2 + q1 x + q2 and q3 x^2 + q4 x + q5.
inline constinit std::array<double, 6> ParabolaLineCoefficients{};

// "Cramer's Rule": lines y = c2 x + c3 and y = c4 x + c5 (c0, c1 the solution).
inline constinit std::array<double, 6> CramerValues{};

}  // namespace kv
