// Real and complex Gauss elimination on the global systems.
#include "core/numeric/LinearSolvers.h"

#include <cmath>
#include <utility>

namespace kv {

// Reduces A to upper triangular form with row swaps, applying each step to X as well, which starts
// as a copy of B and ends as the solution. Elimination overwrites A, which is why it is taken by
// value.
void SolveLinearSystem(std::int32_t N, TLinSysMatrix A, TLinSysVector B, TLinSysVector& X) {
    LinSysSingular = 0;
    if (N <= 0) return;
    if (N > kMaxUnknowns) {   // the arrays hold 20 unknowns: refuse rather than overrun
        LinSysSingular = 1;
        return;
    }
    for (int i = 1; i <= N; ++i) X[i] = B[i];

    // The singularity test is relative to the largest absolute row sum.
    double largestRowSum = 0;
    for (int i = 1; i <= N; ++i) {
        double rowSum = 0;
        for (int j = 1; j <= N; ++j) rowSum += std::fabs(A[i][j]);
        if (rowSum > largestRowSum) largestRowSum = rowSum;
    }
    // For the rows (1, 2) and (3, 4) the sums are 3 and 7, so a pivot below 7e-10 counts as zero.
    const double tol = 1e-10 * largestRowSum;

    for (int k = 1; k <= N; ++k) {
        double p = 0;
        int r = k;
        for (int i = k; i <= N; ++i) {
            if (std::fabs(A[i][k]) > std::fabs(p)) {   // the first row of the largest value wins
                p = A[i][k];
                r = i;
            }
        }
        // The separate test for 0 is needed for an all-zero matrix: tol is then 0 and nothing is
        // smaller than it.
        if (std::fabs(p) < tol || p == 0) {
            LinSysSingular = 1;
            return;
        }
        if (r != k) {
            std::swap(X[r], X[k]);
            for (int j = 1; j <= N; ++j) std::swap(A[r][j], A[k][j]);
        }
        for (SharedLoopIndex = k + 1; SharedLoopIndex <= N; ++SharedLoopIndex) {
            const int i = SharedLoopIndex;
            // The factor is stored where a zero would belong. Later steps read only columns to the
            // right of k in this row, so the entry needs no clearing.
            A[i][k] = A[i][k] / p;
            const double f = A[i][k];
            X[i] = X[i] - f * X[k];
            for (int j = k + 1; j <= N; ++j) A[i][j] = A[i][j] - f * A[k][j];
        }
    }

    // Back substitution runs from the last row up, since row i needs the unknowns after it.
    // Example: x + 2y = 5 and 3x + 4y = 11 swap rows, the second becomes (2/3)y = 4/3, so y = 2
    // and then x = (11 - 4 * 2) / 3 = 1.
    for (SharedLoopIndex = N; SharedLoopIndex >= 1; --SharedLoopIndex) {
        const int i = SharedLoopIndex;
        double s = X[i];
        for (int j = i + 1; j <= N; ++j) s -= A[i][j] * X[j];
        X[i] = s / A[i][i];
    }
    SharedLoopIndex = 1;

    // Floating point does not trap: an overflow shows as a value that is not finite.
    for (int i = 1; i <= N; ++i) {
        if (!std::isfinite(X[i])) {
            LinSysSingular = 1;
            return;
        }
    }
}

// A solve leaves the matrix, the right-hand sides and the order changed, so the next system has to
// be filled in afresh. The first n entries of the order must be a permutation of 1 to n, which the
// reset guarantees.
void ClearComplexSystem() {
    ComplexSysMatrix = TComplexMatrix{};
    ComplexSysRhs = TComplexVector{};
    for (int i = 1; i <= kMaxUnknowns; ++i) ComplexSysOrder[i] = static_cast<std::uint8_t>(i);
}

void ComplexAdd(long double& Re, long double& Im, long double Re1, long double Im1, long double Re2,
                long double Im2) {
    Re = Re1 + Re2;
    Im = Im1 + Im2;
}

// The operands arrive by value, so Re and Im may be the same variables as an operand. Example: (1
// + 2i)(3 + 4i) gives 3 - 8 = -5 and 4 + 6 = 10.
void ComplexMul(long double& Re, long double& Im, long double Re1, long double Im1, long double Re2,
                long double Im2) {
    Re = Re1 * Re2 - Im1 * Im2;
    Im = Re1 * Im2 + Im1 * Re2;
}

void ComplexDiv(long double& Re, long double& Im, long double Re1, long double Im1, long double Re2,
                long double Im2) {
    const long double d = Re2 * Re2 + Im2 * Im2;
    if (d == 0) return;
    // Both parts are computed and checked before either is stored, so a failure never leaves half
    // a result.
    const long double re = (Re1 * Re2 + Im1 * Im2) / d;
    const long double im = (Im1 * Re2 - Re1 * Im2) / d;
    if (!std::isfinite(re) || !std::isfinite(im)) return;
    Re = re;
    Im = im;
}

namespace {

// The squared magnitude orders pivots just as the magnitude does, without a root; a limit of 1e-12
// on it means 1e-6 on the magnitude.
long double AbsSquared(int row, int col) {
    const long double re = ComplexSysMatrix.Re[row][col];
    const long double im = ComplexSysMatrix.Im[row][col];
    return re * re + im * im;
}

// value := value - a * b, all complex, through the complex helpers.
void SubtractProduct(long double& valueRe, long double& valueIm, long double aRe, long double aIm,
                     long double bRe, long double bIm) {
    long double pRe = 0, pIm = 0;
    ComplexMul(pRe, pIm, aRe, aIm, bRe, bIm);
    ComplexAdd(valueRe, valueIm, valueRe, valueIm, -pRe, -pIm);
}

}  // namespace

// Rows and columns never move; only the order O is permuted. Pivots come from the diagonal, so
// equation c always yields unknown c and the solution lands in R at its own index. Elimination
// runs from position n down to 2, leaving a system that is lower triangular in the sequence of O,
// which is then solved from O[1] upward.
void SolveComplexLinearSystem() {
    auto& M = ComplexSysMatrix;
    auto& R = ComplexSysRhs;
    auto& O = ComplexSysOrder;
    ComplexSysSingularRow = 0;
    const int n = SolverUnknowns;
    if (n < 1 || n > kMaxUnknowns) return;   // nothing sensible to solve

    for (int a = n; a >= 2; --a) {
        int best = 1;
        for (int c = 2; c <= a; ++c) {
            if (AbsSquared(O[c], O[c]) > AbsSquared(O[best], O[best])) best = c;
        }
        // With diagonal entries 1, 5, 3 and the order 1, 2, 3 the largest is at 2, so the order
        // becomes 1, 3, 2 and unknown 2 is eliminated first.
        std::swap(O[best], O[a]);
        const int piv = O[a];
        // A small pivot is only recorded and elimination goes on; a later one replaces the
        // recorded row.
        if (AbsSquared(piv, piv) < 1e-12L) ComplexSysSingularRow = piv;

        for (int q = 1; q <= a - 1; ++q) {
            const int row = O[q];
            if (M.Re[row][piv] == 0 && M.Im[row][piv] == 0) continue;
            // A zero pivot makes the division fail; the factor then stays 0 and
            // the row is left as it is.
            long double fRe = 0, fIm = 0;
            ComplexDiv(fRe, fIm, M.Re[row][piv], M.Im[row][piv], M.Re[piv][piv], M.Im[piv][piv]);
            SubtractProduct(R.Re[row], R.Im[row], fRe, fIm, R.Re[piv], R.Im[piv]);
            // Column piv is left out: row comes before piv in the order, and the substitution
            // below reads only columns at or before a row's own position.
            for (int s = 1; s <= a - 1; ++s) {
                const int col = O[s];
                SubtractProduct(M.Re[row][col], M.Im[row][col], fRe, fIm, M.Re[piv][col], M.Im[piv][col]);
            }
        }
    }

    for (int i = 1; i <= n; ++i) {
        const int c = O[i];
        if (M.Re[c][c] == 0 && M.Im[c][c] == 0) {
            ComplexSysSingularRow = c;   // unknown c stays unsolved
            continue;
        }
        // The unknowns at earlier positions have already been handled, so their entries in R are
        // moved to the right-hand side before dividing by the pivot.
        for (int t = 1; t <= i - 1; ++t) {
            const int e = O[t];
            SubtractProduct(R.Re[c], R.Im[c], M.Re[c][e], M.Im[c][e], R.Re[e], R.Im[e]);
        }
        ComplexDiv(R.Re[c], R.Im[c], R.Re[c], R.Im[c], M.Re[c][c], M.Im[c][c]);
    }
}

}  // namespace kv
