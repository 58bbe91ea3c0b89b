/*
 * Supplies the numbers, explanations and cell positions for multiplying two factors digit by
 * digit. PartialProducts yields unshifted rows, and ExplainSumColumn adds the place-value zeros
 * itself. Both explaining functions handle one column per call and pass the carry on through a
 * reference parameter, so a row's columns must be explained in order from the units. The cell
 * functions number a grid of nine columns per row, starting at 1.
 */
#include "topics/trainers/WrittenMultiplicationMath.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

QString Num(std::int64_t v) { return IntToStr(v); }

}  // namespace

std::int32_t FactorBound(int Digits) {
    switch (Digits) {
        case 2: return 100;
        case 3: return 1000;
        default: return 10000;
    }
}

MultiplicationTask DrawMultiplicationTask(std::int32_t FirstBound, std::int32_t SecondBound) {
    MultiplicationTask task;
    do {
        // Both factors are redrawn if either is too short: with bound 1000, a 57 is below 100 and
        // rejects the pair.
        task.First = Random(FirstBound);
        task.Second = Random(SecondBound);
    } while (task.First < FirstBound / 10 || task.Second < SecondBound / 10);
    return task;
}

QStringList PartialProducts(const MultiplicationTask& Task) {
    QStringList products;
    // 123 * 456 gives 492, 615 and 738.
    for (QChar digit : Num(Task.Second)) products << Num(static_cast<std::int64_t>(Task.First) * digit.digitValue());
    return products;
}

void ExplainProductColumn(const MultiplicationTask& Task, int k, int r, QString& RowCarry, TrainerLines& Lines) {
    const QString first = Num(Task.First), second = Num(Task.Second);
    // In 56 * 78 the first row ends with "Write 39" at k = 2; the 3 is then typed at k = 3, and
    // the lines stay as they are.
    if (k < 1 || k > first.size() || r < 1 || r > second.size()) return;   // the carry digit that ends the row
    const int x = DigitFromRight(first, k).digitValue();
    const int y = second.at(r - 1).digitValue();
    const int v = x * y;
    int n = v;
    Lines.Computation = Num(x) + QStringLiteral(" * ") + Num(y) + QStringLiteral(" = ") + Num(v);
    if (RowCarry != QStringLiteral("-1")) {
        const int carry = RowCarry.toInt();
        n = v + carry;
        Lines.Computation += QStringLiteral(" -> ") + Num(v) + QStringLiteral(" + ") + RowCarry +
                             QStringLiteral(" = ") + Num(n);
    }
    // The leading column writes its whole result, with nothing left to save. RowCarry keeps its
    // value here, so the caller must reset it before the next row.
    if (k == first.size() && n >= 10) {
        Lines.Carry.clear();
        Lines.Write = QStringLiteral("Write ") + Num(n);
    } else if (n < 10) {
        Lines.Write = QStringLiteral("Write ") + Num(n);
        Lines.Carry.clear();
        RowCarry = QStringLiteral("-1");
    } else {
        Lines.Carry = QStringLiteral("Save ") + Num(n / 10);
        Lines.Write = QStringLiteral("Write ") + Num(n % 10);
        // For 123 * 4, the units give 12: write 2, save 1. The tens then give 8 + 1 = 9.
        RowCarry = Num(n / 10);
    }
}

void ExplainSumColumn(const QStringList& Partials, int k, std::int32_t& SumCarry, TrainerLines& Lines) {
    const auto rows = Partials.size();
    QStringList shifted;
    int length = 0;
    for (qsizetype i = 0; i < rows; ++i) {
        // 492, 615 and 738 become 49200, 6150 and 738.
        shifted << Partials.at(i) + QString(static_cast<int>(rows - 1 - i), u'0');
        length = std::max(length, static_cast<int>(shifted.last().size()));
    }
    // 99 * 19 adds 990 and 891; the leading 1 of 1881 is at k = 4, beyond both rows.
    if (k < 1 || k > length) return;   // the carry digit that ends the sum
    QStringList digits;
    // The sum starts with the carry, so n - SumCarry below is the column's own total: "9 + 6 + 0 =
    // 15 -> 15 + 1 = 16".
    int n = SumCarry;
    for (QString& row : shifted) {
        row = PadWithZeros(row, length);
        const int t = DigitFromRight(row, k).digitValue();
        digits << Num(t);
        n += t;
    }
    Lines.Computation = digits.join(QStringLiteral(" + ")) + QStringLiteral(" = ");
    if (SumCarry == 0) {
        Lines.Computation += Num(n);
    } else {
        Lines.Computation += Num(n - SumCarry) + QStringLiteral(" -> ") + Num(n - SumCarry) + QStringLiteral(" + ") +
                             Num(SumCarry) + QStringLiteral(" = ") + Num(n);
    }
    if (n > 9) {
        Lines.Write = QStringLiteral("Write ") + Num(n % 10);
        Lines.Carry = QStringLiteral("Save ") + Num(n / 10);
        SumCarry = n / 10;
    } else {
        Lines.Carry.clear();
        Lines.Write.clear();
        SumCarry = 0;
    }
}

// The units cell moves one column right per row: 6, 16, 26, 36.
int ProductCellNumber(int r, int k) { return (r - 1) * 9 + (5 + r) - (k - 1); }

// The units stand under those of the last partial product: cell 44 for three rows.
int SumCellNumber(int Rows, int k) { return 36 + 5 + Rows - (k - 1); }

MultiplicationBar MultiplicationBarPlace(int FirstDigits, int SecondDigits) {
    // The clamp keeps the index into kLefts valid. Four by three digits give left 48, end 283 and
    // width 235.
    const int f = std::clamp(FirstDigits, 2, 4), s = std::clamp(SecondDigits, 2, 4);
    static constexpr int kLefts[] = {112, 80, 48};
    const int left = kLefts[f - 2];
    const int end = 251 + 32 * (s - 2);
    return {left, end - left};
}

}  // namespace kv
