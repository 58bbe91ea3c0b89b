#include "topics/forms3d/FilledSurfaceGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Every operand Name of the text replaced by the value (a zero as 0.00001).
QString PutIn(const QString& name, QString text, const QString& value) {
    for (;;) {
        const QString next = SubstituteVariableNonZero(name, text, value);
        if (next == text) return text;
        text = next;
    }
}

QString CaptionNumber(double v) { return FloatToStrF(v, ffFixed, 10, 3); }

}  // namespace

double FilledGridCoordinate(int k, int n, double range) {
    const int h = n / 2;
    return static_cast<double>(k - h) * 2.0 * range / static_cast<double>(n);
}

namespace {

// The formula with pi and the column's x put into the text, as the value of
// a point puts them in.
QString ColumnText(const QString& formula, double x) {
    QString text = QStringLiteral("(") + formula + QStringLiteral(")");
    text = SubstituteVariable2All(QStringLiteral("PI"), text, FloatToStr(std::numbers::pi_v<long double>));
    return PutIn(QStringLiteral("X"), text, FloatToStr(x));
}

// The number y stands for once it is put into the text: its default text
// as the formula engine reads it, a zero (or a text too small to be written
// without an exponent) as 0.00001.
long double TextValueOfY(double y) {
    QString text = FloatToStr(y);
    if (text.contains(u"E-") || text == u"0") text = DecimalComma == 1 ? QStringLiteral("0,00001") : QStringLiteral("0.00001");
    try {
        return EvaluateFormula(QStringLiteral("(") + text + QStringLiteral(")"), 0, 0);
    } catch (...) {
        return static_cast<long double>(y);
    }
}

// The column text evaluated with the remaining variable Y handed over as a number.
double ColumnValue(const QString& text, long double y, bool& failed) {
    long double v = 0;
    try {
        v = EvaluateFormula(text, 0, y);
    } catch (...) {
        EvaluationError = 1;
    }
    failed = EvaluationError != 0 || !std::isfinite(static_cast<double>(v));
    return failed ? 0.0 : static_cast<double>(v);
}

}  // namespace

double FilledSurfaceValue(const QString& formula, double x, double y, bool& failed) {
    RadianMode = 1;
    ReuseBracketCount = 0;
    return ColumnValue(ColumnText(formula, x), TextValueOfY(y), failed);
}

FilledSurfaceGridValues FillFilledSurfaceGrid(const FilledSurfaceInput& in) {
    FilledSurfaceGridValues g;
    g.CountX = g.CountY = in.Count;
    g.RangeXHigh = in.RangeX;
    g.RangeXLow = -in.RangeX;
    g.RangeYHigh = in.RangeY;
    g.RangeYLow = -in.RangeY;
    const std::size_t n = static_cast<std::size_t>(in.Count) * static_cast<std::size_t>(in.Count);
    g.Values.assign(n, 0.0);
    g.Hidden.assign(n, 0);
    RadianMode = 1;
    ReuseBracketCount = 0;
    // The y values as the texts of the points give them, once for all columns.
    std::vector<long double> ys(static_cast<std::size_t>(std::max(g.CountY, 0)));
    for (int j = 1; j <= g.CountY; ++j) ys[static_cast<std::size_t>(j - 1)] = TextValueOfY(FilledGridCoordinate(j, g.CountY, in.RangeY));
    // Each column's text is prepared once; its points are evaluated with Y
    // handed to the formula engine, which keeps the text's compiled form.
    double zmax = 0;
    bool first = true;
    for (int s = 1; s <= g.CountX; ++s) {
        const QString text = ColumnText(in.Formula, FilledGridCoordinate(s, g.CountX, in.RangeX));
        for (int j = 1; j <= g.CountY; ++j) {
            bool failed = false;
            const double v = ColumnValue(text, ys[static_cast<std::size_t>(j - 1)], failed);
            const std::size_t k = g.Index(s, j);
            if (in.Implicit) {
                if (v > 0 && !failed) g.Values[k] = 0;
                else failed = true;
            } else {
                g.Values[k] = v;
                // The largest magnitude, starting with the first point.
                zmax = first ? std::fabs(v) : std::max(zmax, std::fabs(v));
                first = false;
            }
            g.Hidden[k] = failed ? 1 : 0;
        }
    }
    zmax = in.Implicit ? 1.0 : zmax * 1.05;
    // A surface that is 0 everywhere (or nowhere defined) keeps a z range of one unit.
    if (!(zmax > 0) || !std::isfinite(zmax)) zmax = 1.0;
    g.ZMax = zmax;
    g.Caption = (in.Implicit ? QStringLiteral("3D-Implicit functions  ") : QStringLiteral("3D - Surfaces in explicit form  ")) +
                CaptionNumber(g.RangeYLow) + QStringLiteral(" <= X <= ") + CaptionNumber(g.RangeYHigh) +
                QStringLiteral("     ") + CaptionNumber(g.RangeXLow) + QStringLiteral(" <= Y <= ") +
                CaptionNumber(g.RangeXHigh) + QStringLiteral("     ") + CaptionNumber(-zmax) +
                QStringLiteral(" <= Z <= ") + CaptionNumber(zmax);
    return g;
}

}  // namespace kv
