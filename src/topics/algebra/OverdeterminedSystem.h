// An overdetermined set of m linear equations in k unknowns (k <= m <= 20):
// the normal equations A^T A x = A^T b, solved by Gauss-Jordan elimination
// with full pivoting, give the least-squares solution.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>

namespace kv {

inline constexpr int kMaxOverdetermined = 20;

// 1-based: entry 0 is never used.
using TOverdetMatrix = std::array<std::array<double, kMaxOverdetermined + 1>, kMaxOverdetermined + 1>;
using TOverdetVector = std::array<double, kMaxOverdetermined + 1>;

// C := A^T A and d := A^T b for m equations in k unknowns (A[r][j]: the
// coefficient of x_j in equation r), summed over r = 1..m in order.
void BuildNormalEquations(TOverdetMatrix A, TOverdetVector b, TOverdetMatrix& C, TOverdetVector& d, int m, int k);

// Solves C x = d for k unknowns. Singular := 1 and x unchanged when no pivot
// is left (a zero column, proportional columns, all zero) or the
// arithmetic overflows; otherwise Singular := 0 and x holds the solution.
// C is overwritten.
void SolveNormalEquations(TOverdetMatrix& C, TOverdetVector d, TOverdetVector& x, std::uint8_t& Singular, int k);

// The results list: " X j  ~  value" for each unknown, a line of one blank
// between each two.
QStringList OverdeterminedResultLines(int k, const TOverdetVector& x);

}  // namespace kv
