// The arithmetic of the written multiplication trainer: partial products,
// the explanation of a partial-product column and of a sum column, the place
// of the answer cells and of the bar.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "topics/trainers/WrittenTrainerMath.h"

namespace kv {

// Bound of a random factor of Digits digits (2 to 4): 100, 1 000 or 10 000.
std::int32_t FactorBound(int Digits);

struct MultiplicationTask {
    std::int32_t First = 0;
    std::int32_t Second = 0;
};

// Draws both factors below their bounds until each has all its digits.
MultiplicationTask DrawMultiplicationTask(std::int32_t FirstBound, std::int32_t SecondBound);

// Entry i: the first factor times the (i+1)-th digit of the second factor
// counted from the left; a zero digit gives "0".
QStringList PartialProducts(const MultiplicationTask& Task);

// Explains position k (1 = units) of partial-product row r (1 = the second
// factor's leading digit). RowCarry is "-1" for no carry.
void ExplainProductColumn(const MultiplicationTask& Task, int k, int r, QString& RowCarry, TrainerLines& Lines);

// Explains position k of the sum of the partial products, shifted to their
// place values; SumCarry comes in and goes out.
void ExplainSumColumn(const QStringList& Partials, int k, std::int32_t& SumCarry, TrainerLines& Lines);

// The answer cell Ed_n of position k in partial-product row r (1 to 4), and
// in the sum row for Rows partial products.
int ProductCellNumber(int r, int k);
int SumCellNumber(int Rows, int k);

// The bar under the partial products: left by the first factor's length,
// width by both lengths (2 to 4 digits each).
struct MultiplicationBar {
    int Left;
    int Width;
};
MultiplicationBar MultiplicationBarPlace(int FirstDigits, int SecondDigits);

}  // namespace kv
