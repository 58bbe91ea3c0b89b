// A formula whose one-letter names get numbers put in again and again, as
// the state of an integrator at every step. Putting each number in as its
// text (SubstituteVariableAll, letter by letter) and evaluating the result
// compiles a new text at every evaluation. This compiles the formula once,
// each letter standing in brackets where its number's text would stand, and
// hands the numbers over at every evaluation: the value, the error flag and
// the errors thrown are those of the texts.
#pragma once
#include <QString>
#include <memory>
#include <span>

namespace kv {

class SubstitutedFormula {
public:
    // Letters: the names whose numbers are put in, in the order they are put
    // in. A letter that a number's text can hold ("E" of an exponent, the
    // letters of "INF" and "NAN") would be found again in the texts put in
    // before it: with such a letter every evaluation puts the texts in.
    SubstitutedFormula(const QString& formula, const QString& letters);
    ~SubstitutedFormula();
    SubstitutedFormula(const SubstitutedFormula&) = delete;
    SubstitutedFormula& operator=(const SubstitutedFormula&) = delete;

    // EvaluateFormula(text, 0, 0) of the formula with the general text of
    // Values[i] (FloatToStr) put in for every occurrence of letter i by
    // SubstituteVariableAll, letter by letter, the brackets of each
    // evaluation counted afresh (ReuseBracketCount := 0). Values holds one
    // number per letter.
    long double Evaluate(std::span<const long double> values) const;

    // Whether evaluations run the compiled formula; false where the compiler
    // leaves the texts to the text algorithm, which every evaluation then
    // gets. Numbers that are not finite are always put in as texts.
    bool Compiled() const { return compiled_ != nullptr; }

private:
    long double EvaluateTexts(std::span<const long double> values) const;

    QString formula_;
    QString letters_;
    // The compiled formula, the occurrences of the letters and the digit
    // counts of their last numbers; opaque here, as the evaluator's
    // internals are hidden from the library's users.
    std::shared_ptr<void> compiled_;
};

}  // namespace kv
