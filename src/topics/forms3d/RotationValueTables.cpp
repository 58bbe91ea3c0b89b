// Rows of the value tables of a solid of rotation. Positions along the axis
// are accumulated step by step, as the table is read down.
#include "topics/forms3d/RotationValueTables.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

constexpr long double kSnap = 1e-10L;

QString Fixed(long double v, int decimals) { return FloatToStrF(v, ffFixed, 10, decimals); }

}  // namespace

long long RadiusRowCount(long double a, long double b, long double step) { return Round((b - a) / step); }

bool RadiusTable(const QString& formula, long double a, long long count, long double step,
                 const ValueTableStop& stop, ValueTableRows& out) {
    out = {};
    long double x = a;
    for (long long i = 0; i <= count; ++i) {
        if (stop && stop()) return false;
        if (i > 0) x += step;
        try {
            const QString pos = Fixed(x, 6);
            if (x != 0 && std::fabs(x) < kSnap) x = 0;
            out.Columns[0] << Fixed(x, 6);
            const long double v = std::fabs(EvaluateFormula(formula, 0, x));
            const QString value = EvaluationError ? QStringLiteral("not defined") : Fixed(v, 6);
            out.Columns[1] << value;
            out.Lines << u' ' + pos + u'\t' + value;
        } catch (...) {
            // A failure inside a row ends that row; the table goes on.
        }
    }
    return true;
}

bool CircleValueTable(const QString& formula, long double x0, long double from, long double to, long double step,
                      bool degrees, const ValueTableStop& stop, ValueTableRows& out, CircleTable& circle) {
    out = {};
    circle = {};
    const long double r = EvaluateFormula(formula, 0, x0);
    if (EvaluationError) {
        out.Lines << QStringLiteral("Function not defined at pos. x ");
        return true;
    }
    circle.Defined = true;
    circle.Radius = r;
    circle.RadiusText = FloatToStrF(std::fabs(r), ffFixed, 10, 5);
    // Each angle is from + k * step: added up step by step, 360 steps of one
    // degree could end a hair below 180 degrees and give one row too many.
    for (long long k = 0;; ++k) {
        const long double phi = from + k * step;
        if (!(phi < to)) break;
        if (stop && stop()) return false;
        const QString angle = degrees ? Fixed(phi * 180 / std::numbers::pi_v<long double>, 0) + u'°' : Fixed(phi, 6);
        const QString y = Fixed(std::cos(phi) * r, 6);
        const QString z = Fixed(std::sin(phi) * r, 6);
        out.Columns[0] << angle;
        out.Columns[1] << y;
        out.Columns[2] << z;
        out.Lines << u' ' + angle + u'\t' + y + u'\t' + z;
    }
    return true;
}

}  // namespace kv
