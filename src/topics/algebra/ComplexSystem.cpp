// The complex set of equations solved as a real system of twice its order.
#include "topics/algebra/ComplexSystem.h"

#include <cmath>
#include <utility>

#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// Turns n complex equations into 2n real ones, solves them in place and formats the answer.
// BuildRealSystem fills A and B from the typed system, SolveComplexSet replaces B by the solution
// and A by its inverse, and ComplexResultLines reads B back in the same layout, odd places real
// parts and even places imaginary parts. They share no state beyond the arrays the caller passes,
// so they have to run in that order on the same data.
constexpr long double kSmallest = 2e-16L;
constexpr long double kInt64Limit = 9223372036854775807.0L;

QString ComplexNumberText(long double value) { return FloatToStrF(value, TFloatFormat::ffFixed, 12, 6); }

}  // namespace

void BuildRealSystem(const ComplexSystemInput& input, TRealSystemMatrix& A, TRealSystemVector& B) {
    const int n = input.Order;
    for (int i = 1; i <= n; ++i) {
        const auto re = std::size_t(2 * i - 1), im = std::size_t(2 * i);
        for (int j = 1; j <= n; ++j) {
            const auto x = std::size_t(2 * j - 1), y = std::size_t(2 * j);
            const long double a1 = input.CoefRe[std::size_t(i)][std::size_t(j)];
            const long double a2 = input.CoefIm[std::size_t(i)][std::size_t(j)];
            // The product (a1 + a2 i)(x + y i) is (a1 x - a2 y) + (a2 x + a1 y) i, which gives
            // these four places. For i = j = 1 the coefficient 1 + 2i puts 1, -2 into row 1 and 2,
            // 1 into row 2.
            A[re][x] = a1;
            A[re][y] = -a2;
            A[im][x] = a2;
            A[im][y] = a1;
        }
        B[re] = input.ConstRe[std::size_t(i)];
        B[im] = input.ConstIm[std::size_t(i)];
    }
}

bool SolveComplexSet(int Order, int RhsCount, TRealSystemMatrix& A, TRealSystemVector& B, long double& Det) {
    (void)RhsCount;   // one right-hand side, B
    const int N = Order;
    // Order is the real order, 2n for n complex unknowns, so at most 20; this also keeps k inside
    // pivotRow and pivotCol.
    if (N < 1 || N > 2 * kMaxComplexOrder) return false;
    Det = 1;
    std::array<int, 2 * kMaxComplexOrder + 1> pivotRow{}, pivotCol{};
    TRealSystemVector T{};
    for (int k = 1; k <= N; ++k) {
        const auto K = std::size_t(k);
        // The largest element of the remaining block; of equal ones the first
        // in row-major order.
        int r = k, c = k;
        long double pivot = A[K][K];
        for (int i = k; i <= N; ++i) {
            for (int j = k; j <= N; ++j) {
                if (std::fabs(A[std::size_t(i)][std::size_t(j)]) > std::fabs(pivot)) {
                    pivot = A[std::size_t(i)][std::size_t(j)];
                    r = i;
                    c = j;
                }
            }
        }
        pivotRow[K] = r;
        pivotCol[K] = c;
        if (r != k) Det = -Det;
        if (c != k) Det = -Det;
        Det *= pivot;
        // The negated comparison also stops on a NaN. The bound applies to the running product:
        // two pivots of 1e-9 give 1e-18 and end the run at step 2. A, B and Det are then left
        // half-way.
        if (!(std::fabs(Det) >= kSmallest)) return false;
        const auto R = std::size_t(r), C = std::size_t(c);
        if (r != k) {
            for (int j = 1; j <= N; ++j) std::swap(A[R][std::size_t(j)], A[K][std::size_t(j)]);
            std::swap(B[R], B[K]);
        }
        if (c != k) {
            for (int i = 1; i <= N; ++i) std::swap(A[std::size_t(i)][C], A[std::size_t(i)][K]);
        }
        // The old column k goes to T because the subtraction below still needs its factors; its
        // place in A then starts collecting column k of the inverse.
        for (int i = 1; i <= N; ++i) {
            T[std::size_t(i)] = A[std::size_t(i)][K];
            A[std::size_t(i)][K] = 0;
        }
        T[K] = 0;
        A[K][K] = 1;
        if (!(std::fabs(pivot) >= kSmallest)) return false;
        for (int j = 1; j <= N; ++j) A[K][std::size_t(j)] /= pivot;
        B[K] /= pivot;
        for (int i = 1; i <= N; ++i) {
            if (i == k) continue;
            const auto I = std::size_t(i);
            for (int j = 1; j <= N; ++j) A[I][std::size_t(j)] -= A[K][std::size_t(j)] * T[I];
            B[I] -= B[K] * T[I];
        }
    }
    // Column exchanges renumbered the unknowns. They are undone last first, since later exchanges
    // may have moved the same places again.
    for (int k = N; k >= 1; --k) {
        const auto K = std::size_t(k), C = std::size_t(pivotCol[K]);
        if (pivotCol[K] == k) continue;
        for (int j = 1; j <= N; ++j) std::swap(A[K][std::size_t(j)], A[C][std::size_t(j)]);
        std::swap(B[K], B[C]);
    }
    // Row exchanges only affect the columns of the inverse, so B is already final here.
    for (int k = N; k >= 1; --k) {
        const auto K = std::size_t(k), R = std::size_t(pivotRow[K]);
        if (pivotRow[K] == k) continue;
        for (int i = 1; i <= N; ++i) std::swap(A[std::size_t(i)][K], A[std::size_t(i)][R]);
    }
    // Large coefficients can still overflow on the way: no such value is
    // shown as a solution.
    if (!std::isfinite(Det)) return false;
    for (int k = 1; k <= N; ++k) {
        if (!std::isfinite(B[std::size_t(k)])) return false;
    }
    return true;
}

QStringList ComplexResultLines(int n, const TRealSystemVector& solution, long double det) {
    QStringList lines;
    for (int k = 1; k <= n; ++k) {
        const long double x = solution[std::size_t(2 * k - 1)];
        const long double y = solution[std::size_t(2 * k)];
        // A negative y brings its own minus sign in the number text; only zero and positive values
        // need the plus.
        const QString imaginary = (y < 0 ? QStringLiteral(" ") : QStringLiteral(" +")) + ComplexNumberText(y) +
                                  QStringLiteral(" i");
        lines << QStringLiteral(" ")
              << QStringLiteral("z ") + IntToStr(k) + QStringLiteral(" = ") + ComplexNumberText(x) + imaginary;
    }
    lines << QStringLiteral(" ");
    // Tested before rounding, so that Round never gets a value outside the 64-bit range.
    if (std::isfinite(det) && std::fabs(det) < kInt64Limit)
        lines << QStringLiteral("DET = ") + IntToStr(Round(det));
    return lines;
}

}  // namespace kv
