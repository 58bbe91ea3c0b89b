/*
 * Filters formula lines by plain letter tests and, for surfaces, by trial parses with a single
 * allowed variable. PickerEntries keeps the lines that pass Offered in their order, duplicates
 * included.
 */
#include "topics/forms3d/FunctionPickerEntries.h"

#include "core/formula/FormulaCheck.h"

namespace kv {

namespace {

bool ContainsAny(const QString& text, const char* letters) {
    for (const char* c = letters; *c; ++c)
        if (text.contains(QLatin1Char(*c))) return true;
    return false;
}

bool Offered(const QString& entry, PickerFormulas kind) {
    switch (kind) {
    case PickerFormulas::Curves: return !HasFreeP(entry) && !ContainsAny(entry, "WXY");
    case PickerFormulas::CurvesWithParameter: return !ContainsAny(entry, "WXY");
    case PickerFormulas::IntegralsExplicit: return !HasFreeP(entry) && !ContainsAny(entry, "KWY");
    case PickerFormulas::IntegralsParametric: return !HasFreeP(entry) && !ContainsAny(entry, "WXY");
    case PickerFormulas::IntegralsPolar: return !HasFreeP(entry) && !ContainsAny(entry, "KXY");
    case PickerFormulas::Surfaces: {
        // CheckFormula with P as the only variable also accepts a formula that has no variable, so
        // HasFreeP must tell the two apart: 2*PI is offered, 2*P is not.
        const QStringList p{QStringLiteral("P")};
        // A formula without any variable, or one that is none in K, W or P alone.
        if (CheckFormula(p, entry)) return !HasFreeP(entry);
        return !CheckFormula({QStringLiteral("K")}, entry) && !CheckFormula({QStringLiteral("W")}, entry) &&
               !ContainsAny(entry, "KWP");
    }
    }
    return false;
}

}  // namespace

bool HasFreeP(const QString& formula) {
    // A P at the very end counts as free, and the size test comes first so that no character past
    // the end is read.
    for (qsizetype k = 0; k < formula.size(); ++k)
        if (formula[k] == u'P' && (k + 1 >= formula.size() || formula[k + 1] != u'I')) return true;
    return false;
}

QStringList PickerEntries(const QStringList& lines, PickerFormulas kind) {
    QStringList entries;
    for (const QString& line : lines)
        if (Offered(line, kind)) entries.append(line);
    return entries;
}

}  // namespace kv
