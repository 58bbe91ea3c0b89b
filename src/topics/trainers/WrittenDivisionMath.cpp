/*
 * Supplies the numbers and texts of a long division and keeps nothing between calls. A drawn or
 * typed DivisionTask goes to DivisionRows for the working lines and to DivisionHeader and
 * DivisionEquation for the text around them. DivisionEquation and a solved DivisionHeader divide
 * directly, so the caller has to rule out a divisor of 0 first, whereas DivisionRows returns no
 * rows for it.
 */
#include "topics/trainers/WrittenDivisionMath.h"

#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"

namespace kv {

std::int32_t DividendBound(int Digits) {
    switch (Digits) {
        case 5: return 10000;
        case 6: return 100000;
        case 8: return 10000000;
        default: return 1000000;
    }
}

std::int32_t DivisorBound(int Digits) {
    switch (Digits) {
        case 3: return 1000;
        case 4: return 10000;
        default: return 100;
    }
}

// An equal pair is redrawn too, so a drawn task always has a quotient of at least 1.
DivisionTask DrawDivisionTask(std::int32_t DividendBound, std::int32_t DivisorBound) {
    DivisionTask task;
    do {
        task.Dividend = Random(DividendBound);
        task.Divisor = Random(DivisorBound);
    } while (task.Divisor == 0 || task.Dividend == 0 || task.Divisor >= task.Dividend);
    return task;
}

// For 573491 : 65 the digits 5 and 57 are too small; 573 gives 8, so "-520" is aligned to digit 3
// and "534" to digit 4. The last step leaves "61" at digit 6.
std::vector<DivisionRow> DivisionRows(const DivisionTask& Task) {
    std::vector<DivisionRow> rows;
    if (Task.Divisor <= 0) return rows;
    const QString digits = IntToStr(Task.Dividend);
    const int n = static_cast<int>(digits.size());
    QString working;
    bool started = false;
    for (int i = 1; i <= n; ++i) {
        working += digits.at(i - 1);
        const std::int64_t w = StrToIntDef(working, 0);
        const std::int64_t q = w / Task.Divisor;
        // Only leading zeros are skipped. A later zero still adds a "-0" row, which keeps two rows
        // per quotient digit for DrawDivisionSteps to count: 612 : 6 gives six rows.
        if (q == 0 && !started) continue;
        started = true;
        const std::int64_t remainder = w - Task.Divisor * q;
        rows.push_back({QStringLiteral("-") + IntToStr(Task.Divisor * q), i});
        working = IntToStr(remainder);
        if (i < n) {
            const QString brought = remainder == 0 ? QString(digits.at(i)) : working + digits.at(i);
            rows.push_back({brought, i + 1});
        } else {
            rows.push_back({working, i});
        }
    }
    return rows;
}

QString DivisionHeader(const DivisionTask& Task, const QString& EnteredDigits, bool Solved) {
    QString header = IntToStr(Task.Dividend) + QStringLiteral(" : ") + IntToStr(Task.Divisor) + QStringLiteral(" = ");
    if (!Solved) return header + EnteredDigits;
    header += IntToStr(Task.Dividend / Task.Divisor);
    const std::int32_t remainder = Task.Dividend % Task.Divisor;
    if (remainder != 0) header += QStringLiteral("   Remainder: ") + IntToStr(remainder);
    return header;
}

QString DivisionEquation(const DivisionTask& Task) {
    return IntToStr(Task.Dividend) + QStringLiteral(" : ") + IntToStr(Task.Divisor) + QStringLiteral(" = ") +
           IntToStr(Task.Dividend / Task.Divisor) + QStringLiteral("  Remainder ") +
           IntToStr(Task.Dividend % Task.Divisor);
}

}  // namespace kv
