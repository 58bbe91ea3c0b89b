// Cramer's rule for two equations in two unknowns and its texts.
#include "topics/algebra/CramerRule.h"

#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Y = m X + q of a1 X + b1 Y = c1; without Y the line keeps -a and c.
void SlopeForm(long double a, long double b, long double c, double& m, double& q) {
    if (b != 0) {
        m = static_cast<double>(-a / b);
        q = static_cast<double>(c / b);
    } else {
        m = static_cast<double>(-a);
        q = static_cast<double>(c);
    }
}

}  // namespace

CramerOutcome SolveCramer(const CramerSystem& s) {
    CramerOutcome out;
    out.D = s.A1 * s.B2 - s.B1 * s.A2;
    out.Dx = s.C1 * s.B2 - s.C2 * s.B1;
    out.Dy = s.A1 * s.C2 - s.A2 * s.C1;
    if (out.D != 0) {
        out.Kind = CramerKind::Exactly;
        out.X = static_cast<double>(out.Dx / out.D);
        out.Y = static_cast<double>(out.Dy / out.D);
    } else if (out.Dx == 0 && out.Dy == 0) {
        // All three determinants vanish. Unless both equations lack X and Y,
        // one is a multiple of the other and every point of it solves both;
        // without X and Y an equation "0 = c" with c not 0 has no solution.
        const bool noUnknowns = s.A1 == 0 && s.B1 == 0 && s.A2 == 0 && s.B2 == 0;
        out.Kind = noUnknowns && (s.C1 != 0 || s.C2 != 0) ? CramerKind::NoSolution : CramerKind::InfinitelyMany;
    } else {
        out.Kind = CramerKind::NoSolution;
    }
    SlopeForm(s.A1, s.B1, s.C1, out.M1, out.Q1);
    SlopeForm(s.A2, s.B2, s.C2, out.M2, out.Q2);
    return out;
}

QString CramerNumberText(long double value) {
    return Format(QStringLiteral("%f "), {value});
}

QString CramerSolutionText(const CramerOutcome& outcome) {
    switch (outcome.Kind) {
    case CramerKind::Exactly: return Format(QStringLiteral("Exactly (%f ; %f) "), {outcome.X, outcome.Y});
    case CramerKind::InfinitelyMany: return QStringLiteral("Infinitely many solutions");
    case CramerKind::NoSolution: break;
    }
    return QStringLiteral("No solution");
}

QString CramerSlopeText(double m, double q) {
    if (q > 0) return Format(QStringLiteral("Y = %f *X+ %f "), {m, q});
    if (q < 0) return Format(QStringLiteral("Y = %f *X %f "), {m, q});
    return Format(QStringLiteral("Y = %f *X"), {m});
}

QString CramerLineFormula(double m, double q) {
    const QString slope = FormatResultNumber(true, m) + QStringLiteral("*X");
    if (q > 0) return slope + u'+' + FormatResultNumber(true, q);
    if (q < 0) return slope + FormatResultNumber(true, q);
    return slope;
}

}  // namespace kv
