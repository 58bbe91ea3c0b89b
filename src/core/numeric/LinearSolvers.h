// Solvers for square linear systems of at most 20 unknowns. Both talk to their
// callers through the global systems below; every array is used 1-based
// (entry 0 is never read or written).
#pragma once
#include <array>
#include <cstdint>

namespace kv {

inline constexpr int kMaxUnknowns = 20;

// --- real solver: Gauss elimination with partial pivoting ---------------------
using TLinSysMatrix = std::array<std::array<double, kMaxUnknowns + 1>, kMaxUnknowns + 1>;
using TLinSysVector = std::array<double, kMaxUnknowns + 1>;

inline constinit std::int32_t LinSysSize = 0;          // number of unknowns, 1 to 20
inline constinit TLinSysMatrix LinSysMatrix{};         // [i][j]: coefficient of unknown j in equation i
inline constinit TLinSysVector LinSysRhs{};            // right-hand sides
inline constinit TLinSysVector LinSysSolution{};       // solution of the last solve
inline constinit std::uint8_t LinSysSingular = 0;      // 1: the last solve found no unique solution
inline constinit std::int32_t SharedLoopIndex = 0;     // the solver's row index; other code counts with it too

// Solves A x = B for N unknowns into X. A and B are copies: the caller's arrays
// stay as they are. Sets LinSysSingular to 1 for a singular or ill-conditioned
// matrix (X then holds intermediate values) and for N above 20; does nothing
// but clear the flag for N <= 0.
void SolveLinearSystem(std::int32_t N, TLinSysMatrix A, TLinSysVector B, TLinSysVector& X);

// --- complex solver: Gauss elimination with diagonal pivoting -----------------
struct TComplexMatrix {
    std::array<std::array<long double, kMaxUnknowns + 1>, kMaxUnknowns + 1> Re;
    std::array<std::array<long double, kMaxUnknowns + 1>, kMaxUnknowns + 1> Im;
};
struct TComplexVector {
    std::array<long double, kMaxUnknowns + 1> Re;
    std::array<long double, kMaxUnknowns + 1> Im;
};

inline constinit std::uint8_t SolverUnknowns = 0;                      // n, 1 to 20
inline constinit TComplexMatrix ComplexSysMatrix{};                    // [i][j]: coefficient of unknown j in equation i
inline constinit TComplexVector ComplexSysRhs{};                       // right-hand sides; the solution after a solve
inline constinit std::array<std::uint8_t, kMaxUnknowns + 1> ComplexSysOrder{};  // elimination order
inline constinit std::int32_t ComplexSysSingularRow = 0;               // 0, or an equation with a (nearly) zero pivot

// Zeroes the complex system and sets ComplexSysOrder[i] := i.
void ClearComplexSystem();
// Solves the SolverUnknowns equations of the complex system in place. A
// (nearly) zero pivot is reported in ComplexSysSingularRow; the other unknowns
// are still solved.
void SolveComplexLinearSystem();

// (Re, Im) := (Re1, Im1) + (Re2, Im2).
void ComplexAdd(long double& Re, long double& Im, long double Re1, long double Im1, long double Re2,
                long double Im2);
// (Re, Im) := (Re1, Im1) * (Re2, Im2).
void ComplexMul(long double& Re, long double& Im, long double Re1, long double Im1, long double Re2,
                long double Im2);
// (Re, Im) := (Re1, Im1) / (Re2, Im2); a failed division (divisor 0, or a
// result that is not finite) leaves Re and Im as they were.
void ComplexDiv(long double& Re, long double& Im, long double Re1, long double Im1, long double Re2,
                long double Im2);

}  // namespace kv
