// The terms of a sequence of numbers a(k), explicit in the index K or
// recursive in the previous term "A(K-1)": the convergence pass that fills
// the graph lists and decides the limit, and the listing pass of the table.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

// True when some 6-character window of Text equals Pattern trimmed.
bool ContainsPreviousTerm(const QString& Text, const QString& Pattern);
// Text with every occurrence of Pattern (trimmed) replaced by Value.
QString SubstitutePreviousTerm(const QString& Text, const QString& Pattern, const QString& Value);

// The formula as the evaluator takes it: every "K" becomes the index
// variable "X"; in a recursive formula "A(X-1)" then becomes the parameter
// letter "K", whose value the evaluator is given as a number (so a previous
// term such as 1E-6 is read as the number and not as the constant E).
QString SequenceTermText(const QString& formula, bool recursive);
// Whether the formula passes the check: explicit in X; recursive when it
// holds "A(K-1)" and passes with that term replaced by 111.
bool SequenceFormulaValid(const QString& formula, bool recursive);

struct SequenceInput {
    QString Formula;            // trimmed, as typed
    bool Recursive = false;
    long double StartValue = 0; // a(Start) of a recursive sequence
    int Start = 1, Max = 100, From = 1, To = 100;
    bool PartialSum = false;
};

struct SequenceOutcome {
    QStringList Indices, Values;   // the graph's points, general notation
    QStringList Rows;              // k, tab, value, tab, running sum
    QString PartialSumText;        // fixed(12, 4) when asked, else empty
    QString LimitText;             // fixed(15, 2) of the last term, or "divergent"
    bool Computed = true;          // the pass ended with a limit (or was stopped)
    long double LastTerm = 0;      // the limit estimate
    bool Aborted = false;
    QString LastTermText;          // the form of the last term evaluated
};

// The last index of the convergence pass: max + 1000 from max = 1000 on, else 1000.
int SequenceEndIndex(int max);

// Both passes. `stopPolled` runs once a term of the convergence pass and
// stops the calculation when it returns true.
SequenceOutcome ComputeSequence(const SequenceInput& input, const std::function<bool()>& stopPolled);

}  // namespace kv
