// Two linear equations a1*X + b1*Y = c1, a2*X + b2*Y = c2 solved with
// Cramer's rule, without windows: the three determinants, the solution or
// the kind of its absence, both equations in the slope form Y = m*X + q,
// and the texts the "Cramer's Rule" window shows and hands to the graph.
#pragma once
#include <QString>

namespace kv {

// The coefficients as the window keeps them.
struct CramerSystem {
    long double A1 = 0, A2 = 0, B1 = 0, B2 = 0, C1 = 0, C2 = 0;
};

enum class CramerKind { Exactly, InfinitelyMany, NoSolution };

struct CramerOutcome {
    long double D = 0, Dx = 0, Dy = 0;   // D = a1 b2 - b1 a2, D(x) = c1 b2 - c2 b1, D(y) = a1 c2 - a2 c1
    CramerKind Kind = CramerKind::NoSolution;
    double X = 0, Y = 0;                 // the solution while Kind is Exactly, else 0
    // The slope forms; an equation without Y (b = 0) keeps m = -a and q = c.
    double M1 = 0, Q1 = 0, M2 = 0, Q2 = 0;
};

CramerOutcome SolveCramer(const CramerSystem& system);

// A shown number: two decimals in the program's form and one blank.
QString CramerNumberText(long double value);
// "Exactly (x ; y) ", "Infinitely many solutions" or "No solution".
QString CramerSolutionText(const CramerOutcome& outcome);
// "Y = m *X+ q ", "Y = m *X q " (q negative) or "Y = m *X" (q = 0).
QString CramerSlopeText(double m, double q);
// The line y = m x + q as a formula for the graph window ("3*X+2").
QString CramerLineFormula(double m, double q);

}  // namespace kv
