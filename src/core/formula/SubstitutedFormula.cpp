#include "core/formula/SubstitutedFormula.h"

#include <QVarLengthArray>
#include <cmath>
#include <vector>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaMachine.h"
#include "core/formula/FormulaPasses.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

using namespace formula_program;

constexpr qsizetype kLongestCompiled = 65536;
constexpr const VariantParams& kOrdinary = kVariantParams[0];
constexpr const decimal_rounding::DecimalCut& kOrdinaryCut = kCuts[0];

// Characters of the number texts FloatToStr writes, besides the digits.
constexpr char16_t kNumberTextLetters[] = u".,+-EINFA";

bool LettersCompile(const QString& letters) {
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar c = letters[i];
        if (c.isDigit() || QStringView(kNumberTextLetters).contains(c) || letters.indexOf(c, i + 1) >= 0) return false;
    }
    return true;
}

struct CompiledFormula {
    std::shared_ptr<const Code> Program;
    std::vector<int> Occurrences;   // of each letter in the formula
    int OpenBrackets = 0;           // "(" of the formula with every letter in brackets
    std::vector<GeneralHint> Hints;  // the digit counts of each letter's last number, for the next one
};

}  // namespace

SubstitutedFormula::SubstitutedFormula(const QString& formula, const QString& letters)
    : formula_(formula), letters_(letters) {
    if (!LettersCompile(letters)) return;
    auto compiled = std::make_shared<CompiledFormula>();
    compiled->Occurrences.assign(static_cast<std::size_t>(letters.size()), 0);
    compiled->Hints.assign(static_cast<std::size_t>(letters.size()), GeneralHint{});
    // Every occurrence of a letter becomes "(" letter ")", as every one
    // becomes "(" text ")" when its number is put in.
    QString text;
    text.reserve(formula.size() * 2);
    for (const QChar c : formula) {
        const qsizetype letter = letters.indexOf(c);
        if (letter < 0) {
            text += c;
            continue;
        }
        ++compiled->Occurrences[static_cast<std::size_t>(letter)];
        text += u'(';
        text += c;
        text += u')';
    }
    if (text.size() > kLongestCompiled) return;
    compiled->OpenBrackets = static_cast<int>(text.count(u'('));
    // Each evaluation counts the brackets: every one of them is reduced.
    const Program program = CompilePasses(text, compiled->OpenBrackets, FormulaVariant::Ordinary, letters);
    if (!program.Compiled) return;
    compiled->Program = std::make_shared<const Code>(LowerPasses(program, FormulaVariant::Ordinary));
    if (compiled->Program->Compiled) compiled_ = std::move(compiled);
}

SubstitutedFormula::~SubstitutedFormula() = default;

long double SubstitutedFormula::EvaluateTexts(std::span<const long double> values) const {
    QString text = formula_;
    for (qsizetype i = 0; i < letters_.size(); ++i)
        text = SubstituteVariableAll(QString(letters_[i]), text, FloatToStr(values[static_cast<std::size_t>(i)]));
    ReuseBracketCount = 0;
    return EvaluateFormula(text, 0, 0);
}

long double SubstitutedFormula::Evaluate(std::span<const long double> values) const {
    if (!compiled_) return EvaluateTexts(values);
    CompiledFormula& compiled = *static_cast<CompiledFormula*>(compiled_.get());
    const std::size_t n = static_cast<std::size_t>(letters_.size());
    QVarLengthArray<long double, 8> numbers(static_cast<qsizetype>(n)), written(static_cast<qsizetype>(n));
    int bare = 0;   // occurrences put in as a bare 0, without brackets
    for (std::size_t i = 0; i < n; ++i) {
        // A letter the formula does not hold puts nothing in.
        if (compiled.Occurrences[i] == 0) continue;
        const long double v = values[i];
        if (!std::isfinite(v)) return EvaluateTexts(values);
        // The number the general text reads as; a text with a negative
        // exponent (below 0.00001 in magnitude) goes in as a bare 0.
        long double r = RoundedGeneralHinted(v, compiled.Hints[i]);
        if (r != 0 && std::fabs(r) < 1e-5L) {
            r = 0;
            bare += compiled.Occurrences[i];
        }
        numbers[static_cast<qsizetype>(i)] = r;
        // The bracket around the number, reduced: its sum 0 + r written back.
        const long double sum = 0 + r;
        long double out;
        if (!WriteBack(sum, kOrdinaryCut, kOrdinary.WriteBackPrecision, kOrdinary.WriteBackDecimals, out))
            out = decimal_rounding::RoundDecimalByDigits(sum, kOrdinary.WriteBackPrecision, kOrdinary.WriteBackDecimals);
        written[static_cast<qsizetype>(i)] = out;
    }
    ReuseBracketCount = 0;
    BracketCount = compiled.OpenBrackets - bare + 1;
    return RunCode(*compiled.Program, 0, 0, FormulaVariant::Ordinary, NamedNumbers{numbers.data(), written.data()});
}

}  // namespace kv
