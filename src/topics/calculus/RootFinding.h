// Numeric root finders of the calculus and algebra topics, without windows.
//
// Two groups live here. The five iteration methods with a log (Newton,
// bisection, regula falsi, secant, Brent) run on one formula in X over the
// range [x1, x2] of the "Calculation of zeros" window and write one text line
// per step that changed the shown value, plus the x and y texts of each
// logged step for the graph window. FindRootBrent is Brent's method without a
// log for the windows that scan a range in small intervals.
//
// All arithmetic is extended precision. A formula is evaluated with
// EvaluateFormulaPrecise; an undefined step sets EvaluationError.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

// The methods, in the order of the window's method boxes.
enum ZeroMethod : std::uint8_t { kZeroNewton, kZeroBisection, kZeroRegulaFalsi, kZeroSecant, kZeroBrent };
inline constexpr int kZeroMethodCount = 5;

// The points of the zeros window's last calculation: pairs (x texts, y texts)
// per method in the order above, list 2k and 2k+1 for method k. Created with
// the window and freed when it closes (null meanwhile); the graph window's
// painter and the window's Save command read them.
inline constinit std::array<std::unique_ptr<QStringList>, 2 * kZeroMethodCount> ZeroSearchLists{};

// The six-decimal number text of the logs: rounded to 6 decimals, the
// program's decimal separator; a tiny negative value gives "-0.000000".
QString ZeroLogNumberText(long double Value);
// True for "0.000000" and "-0.000000" (with either decimal separator).
bool IsZeroLogText(const QString& Text);
// One log line: number, ten blanks, x text, tab, y text.
QString ZeroLogLine(std::int32_t Number, const QString& XText, const QString& YText);

// The tolerances of the methods with log.
inline constexpr long double kNewtonTolerance = 1e-6L;
inline constexpr long double kNewtonDerivativeStep = 1e-6L;
inline constexpr long double kBisectionTolerance = 1e-6L;
inline constexpr long double kRegulaFalsiTolerance = 1e-6L;
inline constexpr long double kSecantTolerance = 0.001L;
inline constexpr long double kZeroWindowBrentTolerance = 1e-8L;
// The scanning windows' call of FindRootBrent.
inline constexpr long double kScanBrentTolerance = 1e-10L;
inline constexpr std::int32_t kScanBrentMaxIterations = 50;

// The texts the methods write into their logs.
inline constexpr char16_t kCalculationAbortedText[] = u"Calculation aborted";
inline constexpr char16_t kDerivationZeroText[] = u"Derivation f\u00B4(x)= 0";

// The state of one run of the methods with log: the start values the window
// puts in, the logs and the point lists they fill.
struct ZeroSearchRun {
    QString Formula;                 // the function term in X
    long double X1 = 0, X2 = 0;      // the range typed by the user
    std::int32_t MaxIterations = 100;
    QString LastLoggedText;          // compare text of the last logged line (at most 50 characters)
    bool DerivativeZero = false;     // Newton's difference quotient vanished
    long double LastMidpoint = 0;    // the midpoint of bisection's last step
    std::array<QStringList, kZeroMethodCount> MethodLogs;
    // The x and y lists of each method (the window's ZeroSearchLists 2k and
    // 2k+1); null lists are not filled.
    std::array<QStringList*, 2 * kZeroMethodCount> PointLists{};
    // Called for every failed evaluation of bisection (the window shows an
    // empty message box and the method goes on).
    std::function<void()> OnBisectionEvaluationError;

    long double F(long double x) const;  // the formula at x, EvaluationError as the engine leaves it
};

void RunNewton(ZeroSearchRun& Run);
void RunBisection(ZeroSearchRun& Run);
void RunRegulaFalsi(ZeroSearchRun& Run);
void RunSecant(ZeroSearchRun& Run);
void RunBrentWithLog(ZeroSearchRun& Run);

// One result list of the zeros window: the method's log with the lines the
// window adds before and after it, "Function not defined at x0"/"x1" when an
// end of the range is undefined and "No sign change" when f(x1) and f(x2) do
// not have strictly opposite signs.
QStringList ZeroSlotLines(ZeroMethod Method, ZeroSearchRun& Run);

// The function a scanning window searches; it reports an undefined value by
// setting EvaluationError, as the formula engine does.
using RootSearchFunction = std::function<long double(long double)>;

// Brent's method on [X1, X2]. Status 0: root found (the result; FRoot the
// function's value there); 1: no sign change, the function undefined at an
// end, or an arithmetic fault during the search; 2: the iteration limit was
// reached. Iterations counts the new points evaluated and is also left in
// SharedIterationCount.
long double FindRootBrent(const RootSearchFunction& Function, std::int32_t MaxIterations, long double& FRoot,
                          long double X1, long double X2, long double Tol, std::int32_t& Iterations,
                          std::int32_t& Status);

// False when A and B are both positive or both negative.
bool SignsBracketRoot(long double A, long double B);

// True when some line equals Line exactly (case-sensitive, whole text).
bool ListBoxHasLine(const QString& Line, const QStringList& Lines);

}  // namespace kv
