/*
 * Checks a real and a complex linear solver that work on global arrays indexed from 1. The real
 * solver gets its matrix, right side and solution as separate arguments, keeps the first two
 * unchanged and reports failure in LinSysSingular. The complex solver takes its system from
 * globals, replaces the right side by the solution and reports a weak or missing pivot by its
 * number in ComplexSysSingularRow. Both kinds of system must be cleared and filled before a solve,
 * which the two helpers do. The last test covers the complex arithmetic by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/numeric/LinearSolvers.h"

namespace kv {
namespace {

using Rows = std::vector<std::vector<double>>;

// Solves the system given row by row with the global arrays, as the callers do.
void SolveRows(const Rows& a, const std::vector<double>& b) {
    // The globals outlive a test, so a larger system solved earlier would otherwise leave entries
    // behind.
    LinSysMatrix = {};
    LinSysRhs = {};
    LinSysSolution = {};
    LinSysSize = static_cast<std::int32_t>(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Row and column 0 stay unused: a[0][0] goes to LinSysMatrix[1][1].
        for (std::size_t j = 0; j < a[i].size(); ++j) LinSysMatrix[i + 1][j + 1] = a[i][j];
        LinSysRhs[i + 1] = b[i];
    }
    SolveLinearSystem(LinSysSize, LinSysMatrix, LinSysRhs, LinSysSolution);
}

struct RegularCase {
    const char* name;
    Rows a;
    std::vector<double> b;
    std::vector<double> x;
};

TEST(RealSolver, SolvesRegularSystems) {
    // For the two unknowns, 2*0.8 + 1.4 = 3 and 0.8 + 3*1.4 = 5. The tiny system is the same one
    // scaled by 1e-12, so it must give the same solution.
    const RegularCase cases[] = {
        {"one unknown", {{2}}, {6}, {3}},
        {"two unknowns", {{2, 1}, {1, 3}}, {3, 5}, {0.8, 1.4}},
        // The first column is 0 in row 1: the pivot search must swap rows.
        {"row swap", {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}, {5, 4, 3}, {1, 2, 3}},
        // All entries far below 1e-10: the tolerance scales with the row sums.
        {"tiny entries", {{2e-12, 1e-12}, {1e-12, 3e-12}}, {3e-12, 5e-12}, {0.8, 1.4}},
        {"close rows", {{1, 1}, {1, 1.0001}}, {2, 2.0001}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolveRows(c.a, c.b);
        EXPECT_EQ(LinSysSingular, 0);
        // The solution is indexed from 1 like the matrix, while the expected list starts at 0.
        for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(LinSysSolution[i + 1], c.x[i], 1e-9);
    }
}

TEST(RealSolver, ReportsSingularAndIllConditionedSystems) {
    // In the pivot case, subtracting row 1 from row 2 leaves 1e-12, which counts as singular. The
    // close rows of the test above leave 1e-4 and are still solved.
    const struct {
        const char* name;
        Rows a;
        std::vector<double> b;
    } cases[] = {
        {"zero coefficient", {{0}}, {1}},
        {"second row twice the first", {{2, 1}, {4, 2}}, {3, 6}},
        {"all zero", {{0, 0}, {0, 0}}, {0, 0}},
        {"pivot below the relative tolerance", {{1, 1}, {1, 1 + 1e-12}}, {2, 2}},
        // 1e308 / 1e-10 overflows: no solution can be delivered.
        {"overflow", {{1e-10}}, {1e308}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolveRows(c.a, c.b);
        // Only the flag is checked; what the solution array holds after a failure is left open.
        EXPECT_EQ(LinSysSingular, 1);
    }
}

TEST(RealSolver, LeavesTheCallersMatrixAndRightSideAlone) {
    // This system forces a row swap. A solver that swapped in place would leave 1 in
    // LinSysMatrix[1][1] instead of 0.
    SolveRows({{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}, {5, 4, 3});
    EXPECT_EQ(LinSysMatrix[1][1], 0);
    EXPECT_EQ(LinSysMatrix[2][1], 1);
    EXPECT_EQ(LinSysRhs[1], 5);
    EXPECT_EQ(LinSysRhs[3], 3);
}

TEST(RealSolver, SizesOutsideTheArraysAreRefusedWithoutTouchingTheSolution) {
    // Starts with the opposite value, so the 0 expected after the call with size 0 must come from
    // that call.
    LinSysSingular = 1;
    LinSysSolution = {};
    LinSysSolution[1] = 7;
    SolveLinearSystem(0, LinSysMatrix, LinSysRhs, LinSysSolution);
    EXPECT_EQ(LinSysSingular, 0);
    // The two refused sizes differ in their report: 0 clears the flag as if solved, 21 sets it.
    // Neither writes to the solution, so the marker 7 survives both.
    SolveLinearSystem(21, LinSysMatrix, LinSysRhs, LinSysSolution);
    EXPECT_EQ(LinSysSingular, 1);
    EXPECT_EQ(LinSysSolution[1], 7);
}

// Fills the complex system: entries as (re, im) pairs row by row.
struct C {
    long double re, im;
};
void SetComplexSystem(std::initializer_list<std::initializer_list<C>> rows, std::initializer_list<C> rhs) {
    // The number of right-side entries sets the number of unknowns; the rows passed in must match
    // it.
    SolverUnknowns = static_cast<std::uint8_t>(rhs.size());
    // Also puts ComplexSysOrder back to 1, 2, 3 and so on, and drops the previous solution, which
    // a solve leaves in the right side.
    ClearComplexSystem();
    int i = 1;
    for (const auto& row : rows) {
        int j = 1;
        for (const C& v : row) {
            ComplexSysMatrix.Re[i][j] = v.re;
            ComplexSysMatrix.Im[i][j] = v.im;
            ++j;
        }
        ++i;
    }
    i = 1;
    for (const C& v : rhs) {
        ComplexSysRhs.Re[i] = v.re;
        ComplexSysRhs.Im[i] = v.im;
        ++i;
    }
}

TEST(ComplexSolver, SolvesComplexAndRealSystems) {
    {
        SCOPED_TRACE("one unknown: (2+2i)/(1+i)");
        SetComplexSystem({{{1, 1}}}, {{2, 2}});
        SolveComplexLinearSystem();
        EXPECT_EQ(ComplexSysSingularRow, 0);
        EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[1]), 2, 1e-15);
        EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Im[1]), 0, 1e-15);
    }
    {
        SCOPED_TRACE("rows (1, i) and (i, 1)");
        // From i*x + y = 0 follows y = -i*x; then x + i*y = 2x = 1, so x = 0.5 and y = -0.5i.
        SetComplexSystem({{{1, 0}, {0, 1}}, {{0, 1}, {1, 0}}}, {{1, 0}, {0, 0}});
        SolveComplexLinearSystem();
        EXPECT_EQ(ComplexSysSingularRow, 0);
        EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[1]), 0.5, 1e-15);
        EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Im[1]), 0, 1e-15);
        EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[2]), 0, 1e-15);
        EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Im[2]), -0.5, 1e-15);
    }
    {
        SCOPED_TRACE("real 3x3: x+y=3, x+z=4, y+z=5");
        SetComplexSystem({{{1, 0}, {1, 0}, {0, 0}}, {{1, 0}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {1, 0}}},
                         {{3, 0}, {4, 0}, {5, 0}});
        SolveComplexLinearSystem();
        // The diagonal entry of unknown 2 is 0: the diagonal pivoting must
        // eliminate the others first and still end with a solvable triangle.
        EXPECT_EQ(ComplexSysSingularRow, 0);
        const double expected[] = {1, 2, 3};
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[k]), expected[k - 1], 1e-12);
    }
}

TEST(ComplexSolver, AnUnknownWithoutCoefficientsIsReportedAndTheOthersSolved) {
    // t - 4 s = -1.5 and -2.5 t + s = 0.5, declared with a third unknown that
    // appears nowhere: t = -1/18, s = 13/36.
    SetComplexSystem({{{1, 0}, {-4, 0}, {0, 0}}, {{-2.5, 0}, {1, 0}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}}},
                     {{-1.5, 0}, {0.5, 0}, {0, 0}});
    SolveComplexLinearSystem();
    // The report names the unknown without coefficients, and its right side stays 0. A non-zero
    // report therefore does not make the other results useless.
    EXPECT_EQ(ComplexSysSingularRow, 3);
    EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[1]), -1.0 / 18, 1e-15);
    EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[2]), 13.0 / 36, 1e-15);
    EXPECT_EQ(ComplexSysRhs.Re[3], 0);
}

TEST(ComplexSolver, ANearlyZeroPivotIsReportedButTheSolveGoesOn) {
    // 1e-7 x + y = 1, x + 1e-7 y = 1: both diagonal entries are below the
    // pivot threshold; x = y = 1 / (1 + 1e-7).
    SetComplexSystem({{{1e-7L, 0}, {1, 0}}, {{1, 0}, {1e-7L, 0}}}, {{1, 0}, {1, 0}});
    SolveComplexLinearSystem();
    // Here the report is a warning: the values below are still good, though checked with 1e-9
    // instead of the 1e-15 used for well-conditioned systems.
    EXPECT_EQ(ComplexSysSingularRow, 1);
    const double expected = 1 / (1 + 1e-7);
    EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[1]), expected, 1e-9);
    EXPECT_NEAR(static_cast<double>(ComplexSysRhs.Re[2]), expected, 1e-9);
}

TEST(ComplexSolver, AnAllZeroSystemNeitherFaultsNorInventsValues) {
    SetComplexSystem({{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}}, {{1, 0}, {2, 0}});
    SolveComplexLinearSystem();
    EXPECT_NE(ComplexSysSingularRow, 0);
    // With no usable pivot there is nothing to divide by, so the right side keeps the values it
    // was given.
    EXPECT_EQ(ComplexSysRhs.Re[1], 1);
    EXPECT_EQ(ComplexSysRhs.Re[2], 2);
}

TEST(ComplexSolver, ClearResetsValuesAndOrder) {
    // Dirties cells far beyond the small systems used above, to show that clearing does not stop
    // at their size.
    ComplexSysMatrix.Im[4][5] = 3;
    ComplexSysRhs.Re[20] = 1;
    ComplexSysOrder[1] = 9;
    ClearComplexSystem();
    EXPECT_EQ(ComplexSysMatrix.Im[4][5], 0);
    EXPECT_EQ(ComplexSysRhs.Re[20], 0);
    for (int i = 1; i <= kMaxUnknowns; ++i) EXPECT_EQ(ComplexSysOrder[i], i);
}

TEST(ComplexArithmetic, AddMultiplyAndDivide) {
    long double re = 0, im = 0;
    ComplexAdd(re, im, 1, 2, 3, -5);
    EXPECT_EQ(re, 4);
    EXPECT_EQ(im, -3);
    ComplexMul(re, im, 1, 2, 3, 4);   // (1+2i)(3+4i) = -5+10i
    EXPECT_EQ(re, -5);
    EXPECT_EQ(im, 10);
    // Multiplying by the conjugate gives (-5+10i)(3-4i) = 25+50i, and dividing by 3*3 + 4*4 = 25
    // gives 1+2i.
    ComplexDiv(re, im, -5, 10, 3, 4);   // back to 1+2i
    EXPECT_EQ(re, 1);
    EXPECT_EQ(im, 2);
    ComplexDiv(re, im, 7, 7, 0, 0);   // fails: the result keeps its value
    EXPECT_EQ(re, 1);
    EXPECT_EQ(im, 2);
}

}  // namespace
}  // namespace kv
