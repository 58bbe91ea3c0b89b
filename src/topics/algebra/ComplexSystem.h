// A set of n linear equations in n complex unknowns (n from 2 to 10): the
// equivalent real system of order 2n, its Gauss-Jordan elimination with
// full pivoting, and the result lines of the unknowns and the determinant.
#pragma once
#include <QStringList>
#include <array>

namespace kv {

inline constexpr int kMaxComplexOrder = 10;

// 1-based: entry 0 is never used.
using TComplexCoefficients = std::array<std::array<long double, 2 * kMaxComplexOrder + 1>, 2 * kMaxComplexOrder + 1>;
using TComplexConstants = std::array<long double, 2 * kMaxComplexOrder + 1>;
using TRealSystemMatrix = std::array<std::array<long double, 4 * kMaxComplexOrder + 1>, 4 * kMaxComplexOrder + 1>;
using TRealSystemVector = std::array<long double, 4 * kMaxComplexOrder + 1>;

// The complex system as typed: [i][j] the coefficient of z_j in equation i,
// Re and Im apart; the constants likewise.
struct ComplexSystemInput {
    int Order = 3;
    TComplexCoefficients CoefRe{}, CoefIm{};
    TComplexConstants ConstRe{}, ConstIm{};
};

// The real system of order 2n: x_j = Re z_j in place 2j - 1 and y_j = Im z_j
// in place 2j; row 2i - 1 is the real part of equation i, row 2i its
// imaginary part.
void BuildRealSystem(const ComplexSystemInput& input, TRealSystemMatrix& A, TRealSystemVector& B);

// Gauss-Jordan elimination with full pivoting of the Order equations A x = B.
// True when solved: B holds the solution and Det the determinant of A. False
// when the running determinant or a pivot falls below 2e-16 in absolute value
// (an absolute bound) or the solution is not finite. A is overwritten.
bool SolveComplexSet(int Order, int RhsCount, TRealSystemMatrix& A, TRealSystemVector& B, long double& Det);

// The results list: for each unknown a blank line and "z k = R I" (R the real
// part with 6 decimals, I " +y i" or " -y i"), then a blank line and
// "DET = " with the determinant rounded to an integer, left out when that
// integer is beyond 64 bits.
QStringList ComplexResultLines(int n, const TRealSystemVector& solution, long double det);

}  // namespace kv
