// Newton's method, bisection, regula falsi, the secant method and Brent's
// method, with the iteration logs of the zeros window, and Brent's method
// without a log for the scanning windows.
#include "topics/calculus/RootFinding.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/state/DrawBuffers.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr qsizetype kLastLoggedTextLength = 50;
// Brent's relative term and the bound below which a value counts as zero.
constexpr long double kBrentRelative = 2e-11L;
// The bound is absolute, so it does not grow or shrink with the size of the function's values or
// of x.
constexpr long double kBrentTiny = 1e-20L;

// Logs (x, y) for a method when its compare text (the y text; the x text for
// Brent) differs from the last logged one. Lines are numbered by the count of
// lines in the method's log plus numberOffset. True when the y text is the
// zero text: the method ends there.
bool LogStep(ZeroSearchRun& run, ZeroMethod method, std::int32_t numberOffset, long double x, long double y) {
    const QString xs = ZeroLogNumberText(x);
    const QString ys = ZeroLogNumberText(y);
    // Comparing shown texts instead of numbers drops steps that would print the same value. For
    // the methods compared by y, x may move on without a new line while y still rounds to the same
    // six decimals.
    const QString compare = (method == kZeroBrent ? xs : ys).left(kLastLoggedTextLength);
    if (compare != run.LastLoggedText) {
        QStringList& log = run.MethodLogs[method];
        // The size is read before the append, so the first line of an empty log gets the number
        // numberOffset itself. Methods passing 2 leave number 1 to the start line that
        // ZeroSlotLines puts in front.
        log.append(ZeroLogLine(static_cast<std::int32_t>(log.size()) + numberOffset, xs, ys));
        if (QStringList* xList = run.PointLists[2 * method]) xList->append(xs);
        if (QStringList* yList = run.PointLists[2 * method + 1]) yList->append(ys);
        run.LastLoggedText = compare;
    }
    // The answer depends on the y text alone, so a step whose line was suppressed as a repetition
    // can still end the method.
    return IsZeroLogText(ys);
}

// Bisection's evaluation: every failed one is reported and the method goes on.
long double BisectionF(const ZeroSearchRun& run, long double x) {
    const long double y = run.F(x);
    // EvaluationError must be read before the next evaluation, which may change it. The value is
    // returned even after a failure and still takes part in the caller's sign test.
    if (EvaluationError != 0 && run.OnBisectionEvaluationError) run.OnBisectionEvaluationError();
    return y;
}

// Brent's method as the scanning windows and the zeros window share it.
// OnPoint(b, fb) is called after every pass of the loop (also the one that
// finds the root) and ends the search by returning true.
template <class Function, class OnPoint>
long double BrentSearch(const Function& f, std::int32_t maxIterations, long double& fRoot, long double x1,
                        long double x2, long double tol, std::int32_t& iterations, std::int32_t& status,
                        const OnPoint& onPoint) {
    SharedIterationCount = 0;
    status = 0;
    // The result stays 0 and fRoot keeps the caller's value unless the success branch runs.
    // Callers have to read status first; a search ended by onPoint also leaves status 0 with both
    // unset.
    long double result = 0;
    long double a = x1, b = x2, c = 0, d = 0, e = 0;
    long double fa = f(a);
    if (EvaluationError != 0) status = 1;
    long double fb = f(b);
    if (EvaluationError != 0) status = 1;
    if (!SignsBracketRoot(fb, fa)) status = 1;
    if (status == 0) {
        // With a nonzero fb, equal values fail the bracket test below, so the first pass sets c, d
        // and e from the two ends.
        long double fc = fb;
        for (;;) {
            // b and c are to lie on opposite sides of the root. When their values have the same
            // sign, the previous point a takes over the part of c, and the step memory d and e
            // restarts with the whole width.
            if (!SignsBracketRoot(fb, fc)) {
                c = a;
                fc = fa;
                d = b - a;
                e = d;
            }
            // Makes b the end with the smaller absolute value. The order of the assignments
            // matters: c receives the old b through a. Afterwards a equals c, so an interpolation
            // in this pass is a secant step.
            if (std::fabs(fc) < std::fabs(fb)) {
                a = b;
                b = c;
                c = a;
                fa = fb;
                fb = fc;
                fc = fa;
            }
            // The tolerance grows with the size of b. For b = 2 and tol = 1e-8 it is 4e-11 + 5e-9
            // = 5.04e-9.
            const long double tol1 = kBrentRelative * std::fabs(b) + 0.5L * tol;
            const long double xm = (c - b) / 2;
            const bool success = tol1 >= std::fabs(xm) || std::fabs(fa) < kBrentTiny;
            if (success) {
                result = b;
                fRoot = f(b);
            } else {
                // Interpolation is tried only if the step before last was at least tol1 and the
                // last step lowered the absolute value; otherwise the interval is halved.
                if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
                    const long double s = fb / fa;
                    long double p, q;
                    if (std::fabs(a - c) < kBrentTiny) {
                        // With x^2 - 2 on [1, 2] the first pass has b = 1, a = c = 2, xm = 0.5 and
                        // s = -0.5. That gives p = -0.5 and q = 1.5, hence a step of 0.3333 to b =
                        // 1.3333, where the chord crosses zero.
                        p = 2 * xm * s;  // secant step
                        q = 1 - s;
                    } else {             // inverse quadratic interpolation
                        q = fa / fc;
                        const long double r = fb / fc;
                        p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
                        q = (q - 1) * (r - 1) * (s - 1);
                    }
                    // The wanted step is -p / q. Its sign is moved into q so that p can be
                    // compared as a magnitude below.
                    if (p > kBrentTiny) q = -q;
                    p = std::fabs(p);
                    // The step is accepted only if it points towards c, stays within about three
                    // quarters of the way there and is shorter than half the step before last.
                    // Otherwise bisection takes over, which keeps the interval shrinking.
                    if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                        e = d;
                        d = p / q;
                    } else {
                        d = xm;
                        e = d;
                    }
                } else {
                    d = xm;
                    e = d;
                }
                a = b;
                fa = fb;
                // A step shorter than tol1 is replaced by one of exactly tol1 towards c, so the
                // next evaluation is not spent on practically the same point.
                if (std::fabs(d) > tol1) {
                    b += d;
                } else {
                    b += xm > 0 ? std::fabs(tol1) : -std::fabs(tol1);
                }
                // A division that went astray is an arithmetic fault: no root.
                if (!std::isfinite(b)) {
                    status = 1;
                    break;
                }
                fb = f(b);
                ++SharedIterationCount;
                if (!std::isfinite(fb)) {
                    status = 1;
                    break;
                }
            }
            if (onPoint(b, fb)) break;
            if (success) break;
            // Tested last, so a root found in this pass wins over the limit. The point reached by
            // the last permitted evaluation is not tested for convergence any more.
            if (SharedIterationCount >= maxIterations) {
                status = 2;
                break;
            }
        }
    }
    iterations = SharedIterationCount;
    return result;
}

}  // namespace

QString ZeroLogNumberText(long double Value) {
    // Rounded to its six decimals: six significant digits would show
    // 1.421875 as 1.421880, a digit that is not the value's.
    QString text = FloatToStrF(Value, ffFixed, 18, 6);
    // A value that rounds to zero keeps its sign: "-0.000000".
    if (Value < 0 && !text.startsWith(u'-')) text.prepend(u'-');
    return text;
}

bool IsZeroLogText(const QString& Text) {
    // Works on the rounded text, so any value closer to zero than half a unit of the sixth decimal
    // counts: 0.0000004 is a zero, 0.0000006 is not.
    return Text == u"0.000000" || Text == u"-0.000000" || Text == u"0,000000" || Text == u"-0,000000";
}

QString ZeroLogLine(std::int32_t Number, const QString& XText, const QString& YText) {
    return IntToStr(Number) + QString(10, u' ') + XText + u'\t' + YText;
}

long double ZeroSearchRun::F(long double x) const { return EvaluateFormulaPrecise(Formula, 0, x); }

void RunNewton(ZeroSearchRun& Run) {
    Run.DerivativeZero = false;
    long double x = Run.X1;
    std::int32_t steps = 0;
    for (;;) {
        const long double y = Run.F(x);
        // A forward difference quotient stands in for the derivative, at the cost of a second
        // evaluation per step.
        const long double d = (Run.F(x + kNewtonDerivativeStep) - y) / kNewtonDerivativeStep;
        if (std::fabs(d) <= kNewtonTolerance) Run.DerivativeZero = true;
        const bool atZero = LogStep(Run, kZeroNewton, 1, x, y);
        // LogStep has to run first, because it leaves the y text that is parsed here. On a flat
        // spot a value of 0.5 aborts, while 0.05 lets the iteration go on.
        if (Run.DerivativeZero && std::fabs(StrToFloatDef(Run.LastLoggedText, 0)) > 0.1L) {
            Run.MethodLogs[kZeroNewton] << QString::fromUtf16(kCalculationAbortedText)
                                        << QString::fromUtf16(kDerivationZeroText);
            return;
        }
        if (atZero) return;
        // A vanishing quotient with a small value: the step cannot be taken.
        if (d == 0) return;
        const long double step = y / d;
        if (!std::isfinite(step)) return;
        x -= step;
        ++steps;
        // The x just computed is not logged when the method ends here; the last line shows the
        // point before it.
        if (steps >= Run.MaxIterations || std::fabs(step) <= kNewtonTolerance) return;
    }
}

void RunBisection(ZeroSearchRun& Run) {
    long double a = Run.X1, b = Run.X2;
    do {
        const long double fa = BisectionF(Run, a);
        const long double c = (a + b) / 2;
        const long double fc = BisectionF(Run, c);
        // Stored before the zero test, because an exact zero product returns without logging c and
        // ZeroSlotLines takes its closing line from here.
        Run.LastMidpoint = c;
        const long double product = fa * fc;
        if (product == 0) return;
        if (product < 0) {
            b = c;
        } else {
            a = c;
        }
        if (LogStep(Run, kZeroBisection, 2, c, fc)) return;
    } while (std::fabs(b - a) > kBisectionTolerance);
}

void RunRegulaFalsi(ZeroSearchRun& Run) {
    long double a = Run.X1, b = Run.X2;
    long double fa = Run.F(a), fb = Run.F(b);
    // A root at an end collapses the interval onto it, so the loop below does not start and
    // nothing is logged.
    if (fa == 0) {
        b = a;
        fb = fa;
    }
    if (fb == 0) {
        a = b;
        fa = fb;
    }
    std::int32_t steps = 0;
    while (std::fabs(fa) > kRegulaFalsiTolerance && std::fabs(fb) > kRegulaFalsiTolerance) {
        ++steps;
        const long double c = a - fa * (b - a) / (fb - fa);
        if (!std::isfinite(c)) return;
        const long double fc = Run.F(c);
        // The end whose value has the sign of fc is replaced. If fc is exactly zero, both tests
        // hold, both ends become c and the loop condition ends the search.
        if (fc * fb >= 0) {
            b = c;
            fb = fc;
        }
        if (fc * fa >= 0) {
            a = c;
            fa = fc;
        }
        const bool atZero = LogStep(Run, kZeroRegulaFalsi, 2, c, fc);
        // With MaxIterations = 100 the loop ends after step 99. Together with the start line that
        // makes at most 100 lines, the count ZeroSlotLines checks for its abort text.
        if (steps > Run.MaxIterations - 2 || atZero) return;
    }
}

void RunSecant(ZeroSearchRun& Run) {
    long double x0 = Run.X1, x1 = Run.X2;
    std::int32_t steps = 0;
    for (;;) {
        const long double f0 = Run.F(x0);
        long double f1 = Run.F(x1);
        // Keeps the divisor away from zero: a difference between -0.001 and 0.001 is shifted to
        // one between 0 and 0.002.
        if (std::fabs(f1 - f0) < kSecantTolerance) f1 += kSecantTolerance;
        const long double x2 = (x0 * f1 - x1 * f0) / (f1 - f0);
        if (!std::isfinite(x2)) return;
        if (LogStep(Run, kZeroSecant, 2, x2, Run.F(x2))) return;
        if (++steps >= Run.MaxIterations) return;
        if (std::fabs(x1 - x0) < kSecantTolerance) return;
        x0 = x1;
        x1 = x2;
    }
}

void RunBrentWithLog(ZeroSearchRun& Run) {
    long double fRoot = 0;
    std::int32_t iterations = 0, status = 0;
    // Only the log matters here; root, value, count and status are dropped. LogStep ends the
    // search as soon as y shows as zero.
    BrentSearch([&Run](long double x) { return Run.F(x); }, Run.MaxIterations, fRoot, Run.X1, Run.X2,
                kZeroWindowBrentTolerance, iterations, status, [&Run](long double b, long double fb) {
                    return LogStep(Run, kZeroBrent, 1, b, fb);
                });
}

QStringList ZeroSlotLines(ZeroMethod Method, ZeroSearchRun& Run) {
    QStringList lines;
    Run.LastLoggedText.clear();
    // Empties the logs of all methods, since line numbers come from their sizes. The point lists
    // are not cleared here.
    for (QStringList& log : Run.MethodLogs) log.clear();
    const long double y1 = Run.F(Run.X1);
    const bool undefined1 = EvaluationError != 0;
    const long double y2 = Run.F(Run.X2);
    const bool undefined2 = EvaluationError != 0;
    if (undefined1) lines << QStringLiteral("Function not defined at x0");
    if (undefined2) lines << QStringLiteral("Function not defined at x1");
    if (undefined1 || undefined2) return lines;

    const std::int32_t maxIterations = Run.MaxIterations;
    const auto firstLine = [&Run](long double y) {
        return ZeroLogLine(1, ZeroLogNumberText(Run.X1), ZeroLogNumberText(y));
    };
    // Stricter than SignsBracketRoot: a value of exactly zero at either end yields "No sign
    // change", and this applies to Newton and the secant method too.
    const bool signChange = (y1 > 0 && y2 < 0) || (y1 < 0 && y2 > 0);
    qsizetype limit = maxIterations;
    if (!signChange) {
        lines << QStringLiteral("No sign change");
    } else {
        Run.LastLoggedText.clear();
        switch (Method) {
        case kZeroNewton:
            limit = static_cast<qsizetype>(maxIterations) + 1;
            RunNewton(Run);
            break;
        case kZeroBisection:
            limit = static_cast<qsizetype>(maxIterations) + 1;
            lines << firstLine(BisectionF(Run, Run.X1));
            RunBisection(Run);
            break;
        case kZeroRegulaFalsi:
            limit = static_cast<qsizetype>(maxIterations) + 1;
            lines << firstLine(Run.F(Run.X1));
            RunRegulaFalsi(Run);
            break;
        case kZeroSecant:
            lines << firstLine(Run.F(Run.X1));
            RunSecant(Run);
            break;
        case kZeroBrent:
            RunBrentWithLog(Run);
            break;
        }
        for (const QString& line : Run.MethodLogs[Method]) {
            // The limit counts lines already present, including the start line. One abort line
            // replaces the rest of the log.
            if (lines.size() >= limit) {
                lines << QString::fromUtf16(kCalculationAbortedText);
                break;
            }
            lines << line;
        }
    }
    switch (Method) {
    case kZeroNewton:
        if (signChange && lines.size() >= maxIterations) lines << QStringLiteral("Iteration method does not converge ");
        break;
    case kZeroBisection:
        if (signChange) {
            const long double c = Run.LastMidpoint;
            // Added after the copy loop, so the limit does not cut it off. With three logged
            // lines, numbered 2 to 4, it gets number 5.
            lines << ZeroLogLine(static_cast<std::int32_t>(Run.MethodLogs[kZeroBisection].size()) + 2,
                                 ZeroLogNumberText(c), ZeroLogNumberText(BisectionF(Run, c)));
        }
        break;
    case kZeroRegulaFalsi:
        if (lines.size() == maxIterations) lines << QString::fromUtf16(kCalculationAbortedText);
        break;
    default:
        break;
    }
    return lines;
}

long double FindRootBrent(const RootSearchFunction& Function, std::int32_t MaxIterations, long double& FRoot,
                          long double X1, long double X2, long double Tol, std::int32_t& Iterations,
                          std::int32_t& Status) {
    return BrentSearch(Function, MaxIterations, FRoot, X1, X2, Tol, Iterations, Status,
                       [](long double, long double) { return false; });
}

// Written as a negation, so a zero or a NaN on either side gives true.
bool SignsBracketRoot(long double A, long double B) { return !((A > 0 && B > 0) || (A < 0 && B < 0)); }

bool ListBoxHasLine(const QString& Line, const QStringList& Lines) {
    return std::any_of(Lines.begin(), Lines.end(), [&Line](const QString& l) { return l == Line; });
}

}  // namespace kv
