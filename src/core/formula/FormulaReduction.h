// The bracket reduction of the evaluator, shared by the text algorithm and the
// compiler of the fast path: which bracket each pass reduces and what the
// text looks like afterwards.
#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

namespace kv {

// Sets BracketCount (unless ReuseBracketCount is set) and returns the number
// of reduction passes, BracketCount - 1.
std::int64_t ReductionPasses(const QString& Formula);

struct ReductionSteps {
    virtual ~ReductionSteps() = default;
    // Reduces one bracket: Inner is its content, Function the function whose
    // name stands before it (-1 none). Sets the text to write back in its place
    // (after the "$" marker); false stops the evaluation.
    virtual bool Reduce(QStringView Inner, int Function, QString& ValueText) = 0;
    // The text left after the passes.
    virtual void Finish(QStringView Text) = 0;
    QString Text;  // working copy
};

// Makes up to Passes reduction passes over Formula.
void ReduceBrackets(const QString& Formula, std::int64_t Passes, ReductionSteps& Steps);

}  // namespace kv
