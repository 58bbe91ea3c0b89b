// Fuzz target of the formula engine: the check, the evaluator in all three
// variants (the fast path against the text algorithm) and the substitutions.
// The first byte picks angle unit, decimal separator, bracket-count reuse,
// the bracket count and, in its top two bits, what is evaluated: the text in
// one of the three variants, or the text with X replaced by a number. One
// evaluation per run (each algorithm) keeps the runs quick; the fuzzer
// reaches every choice by changing that byte. Only the conversion error of a
// number that cannot be read is caught, as every command that evaluates a
// formula catches it; any other error ends the run.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/formula/FormulaCheck.h"
#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"

namespace {

struct Outcome {
    long double Value = 0;
    int Error = 0;
    bool Thrown = false;
};

template <class F>
Outcome Observe(F&& evaluate) {
    Outcome o;
    try {
        o.Value = evaluate();
    } catch (const kv::ConvertError&) {
        o.Thrown = true;
    }
    o.Error = kv::EvaluationError;
    return o;
}

// A formula is at most this long: an edit field takes no more characters,
// and the list readers drop longer lines. Longer inputs are cut, so that no
// run is spent on text the program can never evaluate.
constexpr std::size_t kLongestFormula = 32767;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(std::min(size - 1, kLongestFormula)));
    kv::RadianMode = flags & 1;
    kv::DecimalComma = (flags >> 1) & 1;
    kv::FormatSettings.DecimalSeparator = kv::DecimalComma ? QChar(u',') : QChar(u'.');
    const bool reuse = (flags >> 2) & 1;
    const std::int32_t brackets = (flags >> 3) & 7;

    kv::CheckFormula({QStringLiteral("X"), QStringLiteral("K"), QStringLiteral("?")}, text);
    kv::BracketsBalanced(text);
    kv::FormulaUsesName(QStringLiteral("X"), text);
    const QString substituted = kv::SubstituteVariable(QStringLiteral("X"), text, QStringLiteral("-2"));
    kv::SubstituteVariableNonZero(QStringLiteral("X"), text, QStringLiteral("0"));
    kv::SubstituteVariableAll(QStringLiteral("?"), text, QStringLiteral("?"));
    kv::SubstituteVariable2All(QStringLiteral("PI"), text, QStringLiteral("3.14"));

    constexpr kv::FormulaVariant kVariants[] = {kv::FormulaVariant::Ordinary, kv::FormulaVariant::Long,
                                                kv::FormulaVariant::Precise, kv::FormulaVariant::Ordinary};
    const int choice = flags >> 6;
    const kv::FormulaVariant variant = kVariants[choice];
    const QString& f = choice == 3 ? substituted : text;
    auto arrange = [&] {
        kv::ReuseBracketCount = reuse ? 1 : 0;
        kv::BracketCount = brackets;
    };
    arrange();
    const Outcome slow = Observe([&] { return kv::EvaluateFormulaText(f, 1.5L, 0.25L, variant); });
    arrange();
    const Outcome fast = Observe([&] { return kv::EvaluateFormulaCompiled(f, 1.5L, 0.25L, variant); });
    if (std::memcmp(&slow.Value, &fast.Value, 10) != 0 || slow.Error != fast.Error || slow.Thrown != fast.Thrown) {
        std::abort();  // the fast path must never differ from the text algorithm
    }
    kv::FormatResultNumber(true, fast.Value);
    kv::FormatNumber5(fast.Value);
    kv::ReuseBracketCount = 0;
    return 0;
}
