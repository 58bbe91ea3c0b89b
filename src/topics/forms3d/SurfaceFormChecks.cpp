/*
 * Judges the typed input of an explicit surface and filters formula lines by trial runs of
 * CheckFormula with different variable names. CheckSurfaceFormInput returns at the first failed
 * test, so the order of its tests decides which message the user sees, and it reaches its end with
 * a default refusal, Message 0. Numbers are converted only when their test is reached, so a
 * formula refusal comes before a ConvertError from a bound. Nothing is kept between calls. The
 * letter tests are case-sensitive and look for capital P, K and W.
 */
#include "topics/forms3d/SurfaceFormChecks.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaCheck.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The numbers of the catalogue messages; the argument list given to Refuse has to fill the %s
// places of its message in their order.
constexpr int kMsgIncorrect = 74;    // "%s is defined incorrectly %s !"
constexpr int kMsgLimits = 85;       // "Lower limit %s must be smaller then upper limit for %s !"
constexpr int kMsgStepWidth = 86;    // "Step-width must not be bigger than defined range !"
constexpr int kMsgOutOfRange = 136;  // "... %s coordinates are too big."

const QStringList kXY = {QStringLiteral("X"), QStringLiteral("Y")};

SurfaceRefusal Refuse(int message, QStringList args) { return {message, std::move(args)}; }

// The second argument stays empty, because message 74 has two places and only the function name is
// known here.
SurfaceRefusal Incorrect(const char* function) {
    return Refuse(kMsgIncorrect, {QString::fromLatin1(function), QString()});
}

double Number(const QString& text) { return static_cast<double>(StrToFloat(StripBlanks(text))); }

// Whether the letter stands in the formula other than as the P of PI.
bool HasParameterP(const QString& formula) {
    // A P at the very end counts as the parameter, since the length test comes before the look at
    // the next letter. "2*PI" gives false, "P*X" gives true.
    for (qsizetype i = 0; i < formula.size(); ++i) {
        if (formula[i] == u'P' && !(i + 1 < formula.size() && formula[i + 1] == u'I')) return true;
    }
    return false;
}

}  // namespace

// Replaces letter by letter, so the length stays the same: "P*Y+PI" becomes "X*Y+PI". The result
// serves the syntax check, where X and Y are the names allowed; it is no longer the user's
// function.
QString ParameterAsX(const QString& formula) {
    QString result = formula;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result[i] == u'P' && !(i + 1 < result.size() && result[i + 1] == u'I')) result[i] = u'X';
    }
    return result;
}

SurfaceRefusal CheckSurfaceFormInput(const SurfaceFormInput& in) {
    // Two surfaces take precedence over the parameter: with both switches on, the p bounds further
    // down are neither read nor checked.
    if (in.TwoSurfaces) {
        if (StripBlanks(in.Formula1).isEmpty()) return Incorrect("Function z1 = f(x,y)");
        if (StripBlanks(in.Formula2).isEmpty()) return Incorrect("Function z2 = f(x,y)");
        if (!CheckFormula(kXY, in.Formula1.trimmed())) return Incorrect("Function z1 = f(x,y)");
        if (!CheckFormula(kXY, in.Formula2.trimmed())) return Incorrect("Function z2 = f(x,y)");
    } else {
        if (StripBlanks(in.Formula1).isEmpty()) return Incorrect("Function z = f(x,y)");
        // In parameter mode the syntax check waits until P has been replaced, as P is not among
        // the names in kXY.
        if (!in.ParameterMode && !CheckFormula(kXY, in.Formula1.trimmed())) return Incorrect("Function z = f(x,y)");
    }
    if (in.ParameterMode && !in.TwoSurfaces) {
        const double step = Number(in.ParamStep);
        const double from = Number(in.ParamFrom);
        const double to = Number(in.ParamTo);
        // The absolute span keeps reversed bounds from being reported as a step error: from 5 to 1
        // with step 1 passes here (1 > 4 is false) and is refused by the next line.
        if (step > std::fabs(from - to)) return Refuse(kMsgStepWidth, {});
        if (from > to) return Refuse(kMsgLimits, {QStringLiteral("p"), QStringLiteral("p")});
        if (!CheckFormula(kXY, ParameterAsX(in.Formula1.trimmed()))) return Incorrect("Function z = f(p,x,y)");
    }
    std::array<double, 6> box{};
    // All six bounds are converted even if no segment is marked or shown, so a text that is no
    // number throws in either case.
    for (std::size_t k = 0; k < box.size(); ++k) box[k] = Number(in.Box[k]);
    if (in.MarkSegment || in.ShowSegment) {
        const double range = std::fabs(Number(in.Range));
        static constexpr const char* kAxes[] = {"X", "Y", "Z"};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // A bound equal to the range passes. With R = 5, an x bound of -6 is refused with "X";
            // a range typed as -5 counts as 5.
            if (std::fabs(box[2 * axis]) > range || std::fabs(box[2 * axis + 1]) > range)
                return Refuse(kMsgOutOfRange, {QString::fromLatin1(kAxes[axis])});
        }
    }
    static constexpr const char* kNames[] = {"x", "y", "z"};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Written as a negated "less than", so equal bounds are refused too. This applies with or
        // without a segment.
        if (!(box[2 * axis] < box[2 * axis + 1])) {
            const QString name = QString::fromLatin1(kNames[axis]);
            return Refuse(kMsgLimits, {name, name});
        }
    }
    return {};
}

bool ExplicitSurfaceListLine(const QString& line) {
    // The first test lets in constants such as "2*PI", which the test for the letter P below would
    // turn away.
    const QStringList onlyP = {QStringLiteral("P")};
    if (CheckFormula(onlyP, line) && !HasParameterP(line)) return true;
    return !CheckFormula({QStringLiteral("K")}, line) && !line.contains(u'K') &&
           !CheckFormula({QStringLiteral("W")}, line) && !line.contains(u'W') && !CheckFormula(onlyP, line) &&
           !line.contains(u'P');
}

// Only an exact zero is moved; any other value, however small, is stored as it is.
double StoredBoxBound(double value) { return value == 0 ? 0.000001 : value; }

}  // namespace kv
