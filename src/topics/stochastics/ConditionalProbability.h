// The four-field table of two events A and B: its sums and the twelve
// probabilities that follow from its four counts, P(A) .. P(~B) and the
// eight conditional probabilities, with the row texts of the window.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace kv {

// The counts of the four cells.
struct FourFieldCounts {
    std::int64_t AB = 0;        // a: A and B
    std::int64_t NotAB = 0;     // b: ~A and B
    std::int64_t ANotB = 0;     // c: A and ~B
    std::int64_t NotANotB = 0;  // d: ~A and ~B
};

// The row sums, the column sums and the total.
struct FourFieldSums {
    std::int64_t RowB = 0, RowNotB = 0, ColumnA = 0, ColumnNotA = 0, Total = 0;
};
FourFieldSums SumsOf(const FourFieldCounts& counts);

// The rows of the probabilities, in the window's order: the visible list
// (label padded with blanks, then the value) and the hidden one the report
// prints (label, tab, value). Each value is a result number text.
struct ProbabilityRows {
    QStringList Shown;
    QStringList Printed;
};

// The twelve rows; nullopt when any of them divides by zero (a zero row or
// column sum), so that none is shown.
std::optional<ProbabilityRows> ConditionalProbabilityRows(const FourFieldCounts& counts);

}  // namespace kv
