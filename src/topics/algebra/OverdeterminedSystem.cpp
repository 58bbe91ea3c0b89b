// Least squares through the normal equations.
#include "topics/algebra/OverdeterminedSystem.h"

#include <cmath>
#include <utility>

#include "topics/algebra/LinearSystemText.h"

namespace kv {

// Only the lower triangle is summed; each value is mirrored into C[J][I] because A^T A is
// symmetric. For the equations x1 - x2 = 2, 2 x1 + 3 x2 = -3, 4 x1 + x2 = 4 this gives C = (21 9;
// 9 11) and d = (12, -7), which SolveNormalEquations turns into x1 = 1.3 and x2 = -1.7.
void BuildNormalEquations(TOverdetMatrix A, TOverdetVector b, TOverdetMatrix& C, TOverdetVector& d, int m, int k) {
    for (int i = 1; i <= k; ++i) {
        const auto I = std::size_t(i);
        for (int j = 1; j <= i; ++j) {
            const auto J = std::size_t(j);
            double sum = 0;
            for (int r = 1; r <= m; ++r) sum += A[std::size_t(r)][J] * A[std::size_t(r)][I];
            C[I][J] = sum;
            C[J][I] = sum;
        }
        double sum = 0;
        for (int r = 1; r <= m; ++r) sum += b[std::size_t(r)] * A[std::size_t(r)][I];
        d[I] = sum;
    }
}

void SolveNormalEquations(TOverdetMatrix& C, TOverdetVector d, TOverdetVector& x, std::uint8_t& Singular, int k) {
    Singular = 0;
    // The arrays have a fixed size, so an order outside 1..20 is reported as singular before
    // anything is indexed.
    if (k < 1 || k > kMaxOverdetermined) {
        Singular = 1;
        return;
    }
    // The elimination works on B, and x is written only after the last check, which is how x stays
    // unchanged on failure.
    TOverdetVector B = d;
    std::array<int, kMaxOverdetermined + 1> used{}, rowOf{}, colOf{};
    const auto singular = [&Singular] { Singular = 1; };
    for (int s = 1; s <= k; ++s) {
        double big = 0;
        int irow = 0, icol = 0;
        for (int j = 1; j <= k; ++j) {
            if (used[std::size_t(j)] == 1) continue;
            for (int l = 1; l <= k; ++l) {
                if (used[std::size_t(l)] > 1) return singular();
                // The strict comparison keeps the first of equally large entries and passes over
                // NaN, since comparing with NaN is false.
                if (used[std::size_t(l)] == 0 && std::fabs(C[std::size_t(j)][std::size_t(l)]) > big) {
                    big = std::fabs(C[std::size_t(j)][std::size_t(l)]);
                    irow = j;
                    icol = l;
                }
            }
        }
        if (icol == 0) return singular();
        ++used[std::size_t(icol)];
        rowOf[std::size_t(s)] = irow;
        colOf[std::size_t(s)] = icol;
        const auto R = std::size_t(irow), K = std::size_t(icol);
        // Swapping rows puts the pivot on the diagonal. Columns stay where they are, so B[K] ends
        // up as the unknown K and needs no reordering.
        if (irow != icol) {
            for (int l = 1; l <= k; ++l) std::swap(C[R][std::size_t(l)], C[K][std::size_t(l)]);
            std::swap(B[R], B[K]);
        }
        const double pivot = C[K][K];
        if (pivot == 0) return singular();
        // The 1 stands in for the pivot before the division, so the inverse builds up in C in
        // place of the identity matrix.
        C[K][K] = 1;
        for (int l = 1; l <= k; ++l) C[K][std::size_t(l)] /= pivot;
        B[K] /= pivot;
        for (int ll = 1; ll <= k; ++ll) {
            if (ll == icol) continue;
            const auto L = std::size_t(ll);
            // The factor is saved first because its own cell is cleared before the row is reduced.
            const double dum = C[L][K];
            C[L][K] = 0;
            for (int l = 1; l <= k; ++l) C[L][std::size_t(l)] -= dum * C[K][std::size_t(l)];
            B[L] -= dum * B[K];
        }
    }
    // Undoes the row swaps as column swaps in reverse order, which leaves the inverse in C. B is
    // already final here.
    for (int s = k; s >= 1; --s) {
        const int irow = rowOf[std::size_t(s)], icol = colOf[std::size_t(s)];
        if (irow == icol) continue;
        for (int l = 1; l <= k; ++l) std::swap(C[std::size_t(l)][std::size_t(irow)], C[std::size_t(l)][std::size_t(icol)]);
    }
    for (int j = 1; j <= k; ++j) {
        if (used[std::size_t(j)] != 1) return singular();
        // Catches infinity and NaN alike, before x is touched.
        if (!std::isfinite(B[std::size_t(j)])) return singular();   // overflow on the way
    }
    for (int i = 1; i <= k; ++i) x[std::size_t(i)] = B[std::size_t(i)];
}

QStringList OverdeterminedResultLines(int k, const TOverdetVector& x) {
    QStringList lines;
    for (int j = 1; j <= k; ++j) {
        if (j > 1) lines << QStringLiteral(" ");
        lines << SystemResultLine(j, x[std::size_t(j)], QStringLiteral("~"));
    }
    return lines;
}

}  // namespace kv
