// The evaluator's entry points: recently used programs are kept by text and
// variant, compiled on first use (FormulaCode.h) and run by the machine;
// texts the compiler leaves alone and very long texts go through the text
// algorithm.
#include <algorithm>
#include <array>
#include <memory>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaMachine.h"
#include "core/formula/FormulaPasses.h"

namespace kv {

namespace {

using namespace formula_program;

constexpr qsizetype kLongestCompiled = 65536;

// Recently used programs, keyed by text and variant.
struct CacheEntry {
    QString Text;  // shares the caller's text, or copies one that does not own its characters
    FormulaVariant Variant = FormulaVariant::Ordinary;
    std::int64_t Passes = -1;
    std::int32_t OpenBrackets = 0;
    std::uint64_t LastUse = 0;
    std::shared_ptr<const Code> Program;
};
constinit std::array<CacheEntry, 16> cache{};
constinit std::uint64_t useCounter = 0;
constinit CacheEntry* lastUsed = nullptr;

// True when Formula uses the very characters of the entry's text. Shared text
// data is never written to (a write first copies it), so they are equal.
bool SameData(const CacheEntry& e, const QString& Formula) {
    return e.Text.constData() == Formula.constData() && e.Text.size() == Formula.size();
}
}  // namespace

void ClearFormulaCache() {
    for (CacheEntry& e : cache) e = CacheEntry{};
    lastUsed = nullptr;
}

namespace {

// The entry for a text not found by the address of its characters: found
// by the text, or compiled into the least recently used entry.
[[gnu::noinline]] CacheEntry* FindOrCompile(const QString& Formula, FormulaVariant Variant) {
    CacheEntry* entry = nullptr;
    for (CacheEntry& e : cache) {
        if (e.Program && e.Variant == Variant && (SameData(e, Formula) || e.Text == Formula)) {
            entry = &e;
            break;
        }
    }
    const std::int32_t open = entry ? entry->OpenBrackets : static_cast<std::int32_t>(Formula.count(u'('));
    if (ReuseBracketCount == 0) BracketCount = open + 1;
    const std::int64_t passes = static_cast<std::int64_t>(BracketCount) - 1;
    if (entry && entry->Passes == passes) {
        // The same text in other characters (a caller that makes the text
        // anew for every call): the entry takes these, so that the next call
        // finds it by their address.
        if (!SameData(*entry, Formula) && Formula.data_ptr().isMutable()) entry->Text = Formula;
        entry->LastUse = ++useCounter;
        lastUsed = entry;
        return entry;
    }
    if (!entry) {
        entry = &cache[0];
        for (CacheEntry& e : cache) {
            if (e.LastUse < entry->LastUse) entry = &e;
        }
    }
    const Program program = CompilePasses(Formula, passes, Variant);
    // Characters the text does not own may change under it: the entry keeps a copy.
    entry->Text = Formula.data_ptr().isMutable() ? Formula : QString(Formula.constData(), Formula.size());
    entry->Variant = Variant;
    entry->Passes = passes;
    entry->OpenBrackets = open;
    entry->Program = std::make_shared<const Code>(LowerPasses(program, Variant));
    entry->LastUse = ++useCounter;
    lastUsed = entry;
    return entry;
}

[[gnu::always_inline]] inline long double Evaluate(const QString& Formula, const long double& K,
                                                   const long double& V, FormulaVariant Variant) {
    if (Formula.size() > kLongestCompiled) return EvaluateFormulaText(Formula, K, V, Variant);
    // A painter evaluates one text at many points: the entry used last is
    // tried first, by the address of the text's characters.
    CacheEntry* entry = lastUsed;
    if (entry && entry->Variant == Variant && entry->Text.constData() == Formula.constData() &&
        entry->Text.size() == Formula.size()) [[likely]] {
        if (ReuseBracketCount == 0) BracketCount = entry->OpenBrackets + 1;
        // The entry used last is the most recently used already.
        if (entry->Passes != static_cast<std::int64_t>(BracketCount) - 1) entry = FindOrCompile(Formula, Variant);
    } else {
        entry = FindOrCompile(Formula, Variant);
    }
    // Running a program never evaluates another formula, so the entry stays put.
    const Code& code = *entry->Program;
    // A formula of one level, or of pairs, writes the variable as it runs.
    if (code.OneLevel) {
        // A formula without the parameter is handed the caller's, unread.
        long double written;
        const long double* k = &K;
        if (code.UsesK) {
            written = RoundedGeneralHinted(K, parameterDigits);
            k = &written;
        }
        const bool precise = ParamsOf(Variant).PreciseVariable;
        return code.SimpleLevel ? RunLevel<true>(code.Steps.data(), *k, V, precise, code.UsesVariable)
                                : RunLevel<false>(code.Steps.data(), *k, V, precise, code.UsesVariable);
    }
    if (code.Pairs) {
        bool undecided = false;
        const long double result = RunPairs(code, K, V, Variant, undecided);
        if (!undecided) [[likely]] return result;
    }
    if (code.Terms && code.PassCount <= kPairPasses) return RunTermsOf(code, K, V, Variant);
    if (!code.Compiled) return EvaluateFormulaText(Formula, K, V, Variant);
    return RunCode(code, K, V, Variant);
}

}  // namespace

long double EvaluateFormulaCompiled(const QString& Formula, long double K, long double V, FormulaVariant Variant) {
    return Evaluate(Formula, K, V, Variant);
}

// The public entry points evaluate here, without one more call in between:
// each call passes the extended arguments through memory.
long double EvaluateFormula(const QString& Formula, long double KParameterValue, long double VariableValue) {
    return Evaluate(Formula, KParameterValue, VariableValue, FormulaVariant::Ordinary);
}

long double EvaluateLongFormula(const QString& Formula, long double KParameterValue, long double VariableValue) {
    return Evaluate(Formula, KParameterValue, VariableValue, FormulaVariant::Long);
}

long double EvaluateFormulaPrecise(const QString& Formula, long double KParameterValue,
                                   long double VariableValue) {
    return Evaluate(Formula, KParameterValue, VariableValue, FormulaVariant::Precise);
}

}  // namespace kv
