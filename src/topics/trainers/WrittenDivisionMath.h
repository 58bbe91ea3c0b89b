// The arithmetic of the written division trainer: drawing a task and the
// rows of the long division with the dividend digit each row is aligned to.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace kv {

struct DivisionTask {
    std::int32_t Dividend = 0;
    std::int32_t Divisor = 0;
};

// The bounds of random tasks: dividends below 10^(Digits-1) for lengths 5 to
// 8, divisors below 10^Digits for lengths 2 to 4.
std::int32_t DividendBound(int Digits);
std::int32_t DivisorBound(int Digits);

// Draws from the dice until divisor and dividend are non-zero and the
// divisor is below the dividend.
DivisionTask DrawDivisionTask(std::int32_t DividendBound, std::int32_t DivisorBound);

// One row of the long division: the subtracted multiple ("-520") or the
// remainder with the next digit brought down ("534"), right-aligned under
// dividend digit AlignDigits (counted from the left).
struct DivisionRow {
    QString Text;
    int AlignDigits;
    bool operator==(const DivisionRow&) const = default;
};

// All rows, two per quotient digit: leading dividend digits are gathered
// until the divisor fits; a remainder of 0 leaves only the digit brought down.
std::vector<DivisionRow> DivisionRows(const DivisionTask& Task);

// The header over the rows: "573491 : 65 = " followed by the digits entered
// so far, or, once solved, the quotient and "   Remainder: 61" when the
// remainder is not 0.
QString DivisionHeader(const DivisionTask& Task, const QString& EnteredDigits, bool Solved);

// "5689 : 1211 = 4  Remainder 845".
QString DivisionEquation(const DivisionTask& Task);

}  // namespace kv
