/*
 * Turns a formula text and a grid into table rows. The step counts are rounded in one place, so
 * PointCount, which a caller can test beforehand, and the loops of WalkSurfaceValues agree on the
 * number of points. Results go out through the caller's lists, and the keepGoing callback gives
 * the caller control between points.
 */
#include "topics/forms3d/SurfaceValueTable.h"

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// Adding 0.1 repeatedly from -1 can leave a tiny residue where 0 is meant, which a formula such as
// 1/X would turn into a huge value.
long double SnappedToZero(long double v) {
    if ((v > 0 && v < 1E-10L) || (v < 0 && v > -1E-10L)) return 0;
    return v;
}

}  // namespace

// From 0 to 1.25 by 0.5 gives 2.5, rounded to 2, so the last x is 1; from 0 to 1.75 gives 3.5,
// rounded to 4, so the walk ends at 2, past X1.
long long SurfaceValueGrid::ColumnSteps() const { return static_cast<long long>(Round((X1 - X0) / Step)); }

long long SurfaceValueGrid::RowSteps() const { return static_cast<long long>(Round((Y1 - Y0) / Step)); }

long long SurfaceValueGrid::PointCount() const { return (ColumnSteps() + 1) * (RowSteps() + 1); }

QString SurfaceValueText(long double value) { return FloatToStrF(value, ffFixed, 10, 6); }

bool WalkSurfaceValues(const QString& formula, const SurfaceValueGrid& grid, const std::function<bool()>& keepGoing,
                       QStringList& lines, QStringList& args1, QStringList& args2, QStringList& values) {
    const long long nx = grid.ColumnSteps(), ny = grid.RowSteps();
    const long double h = grid.Step;
    long double y = grid.Y0;
    for (long long i = 0; i <= ny; ++i) {
        if (i > 0) y += h;
        y = SnappedToZero(y);
        QString row = formula;
        long double x = grid.X0;
        for (long long j = 0; j <= nx; ++j) {
            while (row.contains(u'Y')) {
                const QString next = SubstituteVariable(QStringLiteral("Y"), row, FloatToStr(y));
                if (next == row) break;   // a Y that is no operand is left alone
                row = next;
            }
            // After a no the column lists must not be touched: the callback may have run the code
            // that frees them.
            if (!keepGoing()) return false;
            if (j > 0) x += h;
            const QString xText = SurfaceValueText(x);
            const QString yText = SurfaceValueText(y);
            x = SnappedToZero(x);
            args1.append(SurfaceValueText(x));
            args2.append(yText);
            QString valueText;
            try {
                const long double value = EvaluateFormula(row, 0, x);
                valueText = EvaluationError ? QStringLiteral("not defined") : SurfaceValueText(value);
            } catch (...) {
                valueText = QStringLiteral("not defined");
            }
            values.append(valueText);
            lines.append(u' ' + xText + u'\t' + yText + u'\t' + valueText);
        }
    }
    return true;
}

}  // namespace kv
