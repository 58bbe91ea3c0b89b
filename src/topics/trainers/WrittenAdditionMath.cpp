/*
 * Draws addition and subtraction tasks, works out their results and words the explanation of one
 * column at a time. Nothing is stored here: the caller keeps the task, the carry and the text
 * lines and hands them in. A length gives a bound, the bound a task, and the task is then
 * explained column by column. The columns must be taken from the units leftwards, because the
 * carry left by one call is the input of the next.
 */
#include "topics/trainers/WrittenAdditionMath.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

QString Num(std::int64_t v) { return IntToStr(v); }

// "f + s = m", continued with " -> m + c = m+c" when a carry comes in.
QString AdditionComputation(int f, int s, int c) {
    // The column sum is shown first without the carry: 7, 5 and a carry of 1 give "7 + 5 = 12 ->
    // 12 + 1 = 13".
    const int m = f + s;
    QString line = Num(f) + QStringLiteral(" + ") + Num(s) + QStringLiteral(" = ") + Num(m);
    if (c != 0) line += QStringLiteral(" -> ") + Num(m) + QStringLiteral(" + ") + Num(c) + QStringLiteral(" = ") + Num(m + c);
    return line;
}

QString Write(std::int64_t v) { return QStringLiteral("Write ") + Num(v); }

}  // namespace

std::int32_t AdditionRandomBound(int Digits) {
    switch (Digits) {
        case 2: return 99;
        case 3: return 999;
        case 4: return 9999;
        case 5: return 99999;
        // Serves six digits and any length not listed.
        default: return 999999;
    }
}

AdditionTask DrawAdditionTask(bool Subtraction, std::int32_t Bound) {
    AdditionTask task;
    // Equal numbers are drawn again as well, so a difference is at least 1. A subtraction needs a
    // bound of 2 or more: below 1 there is only 0 and 0, and the loop would not end.
    do {
        task.First = Random(Bound);
        task.Second = Random(Bound);
    } while (Subtraction && task.Second >= task.First);
    return task;
}

std::int32_t AdditionResult(bool Subtraction, const AdditionTask& Task) {
    // The largest random sum is 999998 + 999998 = 1999996, which fits easily and has seven digits.
    return Subtraction ? Task.First - Task.Second : Task.First + Task.Second;
}

void ExplainAdditionColumn(bool Subtraction, const AdditionTask& Task, int k, std::int32_t& Carry,
                           TrainerLines& Lines) {
    QString first = Num(Task.First), second = Num(Task.Second);
    const int length = static_cast<int>(std::max(first.size(), second.size()));
    if (k < 1 || k > length) return;   // the carry digit left of the numbers
    // The shorter number gets leading zeros so that every column has two digits: 532 and 7 become
    // 532 and 007.
    first = PadWithZeros(first, length);
    second = PadWithZeros(second, length);
    const int f = DigitFromRight(first, k).digitValue();
    const int s = DigitFromRight(second, k).digitValue();
    const int c = k == 1 ? 0 : Carry;   // nothing carries into the units column

    if (Subtraction) {
        if (k == 1) {
            if (f >= s) {
                Lines.Computation = Num(f) + QStringLiteral(" - ") + Num(s) + QStringLiteral(" = ") + Num(f - s);
                Lines.Write = Write(f - s);
                Carry = 0;
            } else {
                Lines.Computation =
                    Num(f + 10) + QStringLiteral(" - ") + Num(s) + QStringLiteral(" = ") + Num(f + 10 - s);
                Lines.Write = Write(f + 10 - s);
                Lines.Carry = QStringLiteral("Save 1");
                Carry = 1;
            }
            return;
        }
        if (k == length) return;   // the leading column is not explained
        // The borrow is added to the lower digit instead of being taken from the upper one. In 532
        // - 174 the units give 12 - 4 = 8, save 1; the tens then compare 7 + 1 = 8 with 3 and give
        // 13 - 8 = 5, save 1 again.
        const int t = s + c;
        if (t > f) {
            Lines.Computation = Num(f + 10) + QStringLiteral(" - ") + Num(t) + QStringLiteral(" = ") + Num(f + 10 - t);
            Lines.Carry = QStringLiteral("Save 1");
            Lines.Write = Write(f + 10 - t);
            Carry = 1;
        } else {
            Lines.Computation = Num(f) + QStringLiteral(" - ") + Num(t) + QStringLiteral(" = ") + Num(f - t);
            Lines.Carry.clear();
            Lines.Write = Write(f - t);
            Carry = 0;
        }
        return;
    }

    const int m = f + s;
    if (k == 1) {
        Lines.Computation = AdditionComputation(f, s, 0);
        if (m >= 10) {
            Lines.Write = Write(m % 10);
            Lines.Carry = QStringLiteral("Save 1");
            Carry = 1;
        } else {
            Carry = 0;
        }
        // With one-digit numbers the units are the leading column too, so they go on to the code
        // below.
        if (length > 1) return;
    } else if (k < length) {
        Lines.Computation = AdditionComputation(f, s, c);
        // Two digits and a carry make 19 at most, so the carry out is 0 or 1.
        Lines.Write = Write((m + c) % 10);
        if (m + c >= 10) {
            Lines.Carry = QStringLiteral("Save 1");
            Carry = 1;
        } else {
            Lines.Carry.clear();
            Carry = 0;
        }
        return;
    }
    // The leading column: the carry that came into it completes the sum.
    Lines.Computation = AdditionComputation(f, s, c);
    Lines.Write = m >= 10 ? Write(m % 10 + c) : Write(m + c);
}

QString AdditionSuccessText(bool Subtraction, const AdditionTask& Task) {
    return QStringLiteral("Successfully solved !  ") + Num(Task.First) +
           (Subtraction ? QStringLiteral(" - ") : QStringLiteral(" + ")) + Num(Task.Second) + QStringLiteral(" = ") +
           Num(AdditionResult(Subtraction, Task));
}

BarPlace AdditionBarPlace(int WidestDigits) {
    static constexpr BarPlace kPlaces[] = {{272, 24}, {232, 64}, {192, 104}, {152, 144},
                                           {108, 188}, {60, 236}, {20, 276}};
    // Widths outside 1 to 7 take the nearest entry instead of reading past the table.
    const int index = std::clamp(WidestDigits, 1, 7) - 1;
    return kPlaces[index];
}

}  // namespace kv
