#include "topics/forms3d/FilledSurfaceGrid.h"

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

double FilledSurfaceValue(const QString& formula, double x, double y, bool& failed) {
    RadianMode = 1;
    QString text = QStringLiteral("(") + formula + QStringLiteral(")");
    text = SubstituteVariable2All(QStringLiteral("PI"), text, FloatToStr(std::numbers::pi_v<long double>));
    text = PutIn(QStringLiteral("X"), text, FloatToStr(x));
    text = PutIn(QStringLiteral("Y"), text, FloatToStr(y));
    long double v = 0;
    try {
        v = EvaluateFormula(text, 0, 0);
    } catch (...) {
        EvaluationError = 1;
    }
    failed = EvaluationError != 0 || !std::isfinite(static_cast<double>(v));
    return failed ? 0.0 : static_cast<double>(v);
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
    double zmax = 0;
    // A first pass finds the largest magnitude, starting with the first point.
    if (!in.Implicit) {
        bool first = true;
        for (int s = 1; s <= g.CountX; ++s) {
            for (int j = 1; j <= g.CountY; ++j) {
                bool failed = false;
                const double v = FilledSurfaceValue(in.Formula, FilledGridCoordinate(s, g.CountX, in.RangeX),
                                                    FilledGridCoordinate(j, g.CountY, in.RangeY), failed);
                if (first) zmax = std::fabs(v);
                else zmax = std::max(zmax, std::fabs(v));
                first = false;
            }
        }
        zmax *= 1.05;
    } else {
        zmax = 1.0;
    }
    for (int s = 1; s <= g.CountX; ++s) {
        for (int j = 1; j <= g.CountY; ++j) {
            bool failed = false;
            const double v = FilledSurfaceValue(in.Formula, FilledGridCoordinate(s, g.CountX, in.RangeX),
                                                FilledGridCoordinate(j, g.CountY, in.RangeY), failed);
            const std::size_t k = g.Index(s, j);
            if (in.Implicit) {
                if (v > 0 && !failed) g.Values[k] = 0;
                else failed = true;
            } else {
                g.Values[k] = v;
            }
            g.Hidden[k] = failed ? 1 : 0;
        }
    }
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
