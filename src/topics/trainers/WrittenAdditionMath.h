// The arithmetic of the written addition and subtraction trainer: drawing a
// task, the digit each answer column expects, the explanation of a column
// and the success line.
#pragma once
#include <QString>
#include <cstdint>

#include "topics/trainers/WrittenTrainerMath.h"

namespace kv {

struct AdditionTask {
    std::int32_t First = 0;    // upper number or minuend
    std::int32_t Second = 0;   // lower number or subtrahend
};

// The bound R of a random operand (0 .. R-1) for lengths 2 to 6 digits.
std::int32_t AdditionRandomBound(int Digits);

// Draws a random pair below Bound from the dice; a subtraction draws again
// until the subtrahend is below the minuend.
AdditionTask DrawAdditionTask(bool Subtraction, std::int32_t Bound);

std::int32_t AdditionResult(bool Subtraction, const AdditionTask& Task);

// Explains answer column k (1 = units). Carry comes in as the carry of the
// column before and goes out as this column's; lines the rules leave alone
// keep their text.
void ExplainAdditionColumn(bool Subtraction, const AdditionTask& Task, int k, std::int32_t& Carry,
                           TrainerLines& Lines);

// "Successfully solved !  532 - 121 = 411".
QString AdditionSuccessText(bool Subtraction, const AdditionTask& Task);

// The left edge and width of the bar under the scheme for the widest of the
// three numbers (1 to 7 digits); it always ends at 296.
struct BarPlace {
    int Left;
    int Width;
};
BarPlace AdditionBarPlace(int WidestDigits);

}  // namespace kv
