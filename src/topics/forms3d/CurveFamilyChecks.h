// The rules of the curve families window apart from the window: the checks
// of its Graph command, the count of the family's members and the check of
// "Save formula". The inputs come in as the texts of its edits.
#pragma once
#include <QString>

#include "topics/forms3d/ParamCurveChecks.h"

namespace kv {

struct CurveFamilyFormInput {
    QString X, Y, Z;                // x, y, z = f(p,k) as typed
    QString PFrom, PTo, PStep;      // "Parameter p from", "to", "with step width:"
    QString KFrom, KTo;             // "Function parameter from k =", "to k ="
};

// The number of members p = from, from + step, ... (repeated additions) while
// p <= to; the count stops at 21, one past the most a family may have. A step
// that is not above 0 gives no finite count: -1.
int CurveFamilyMemberCount(double from, double to, double step);

// The checks of the Graph command in the window's order: three formulas,
// each formula with p read as x in x and k, then the member count (at most
// 20, and a step above 0), then the k bounds, from below to: the curves are
// drawn from k from up to k to, so bounds the other way round would draw
// none. A p or k text that is no number throws ConvertError.
CurveRefusal CheckCurveFamilyGraph(const CurveFamilyFormInput& input);

// The refusal of saving the formula of row 0, 1 or 2 (x, y, z), or 0.
CurveRefusal CheckCurveFamilyFormulaToSave(const QString& formula, int row);

}  // namespace kv
