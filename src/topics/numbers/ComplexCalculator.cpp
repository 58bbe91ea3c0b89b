/*
 * Turns key presses into a running calculation with a complex number Z, whose two parts are keyed
 * one at a time. Digits go into the active entry through DigitStep; while an addition or
 * subtraction is pending they change Z at once, whereas a product or quotient waits in the entries
 * until EqualsStep. Modulus and angle are derived from Z, so PolarUpdate has to follow a change of
 * Z before PolarReadout writes them. A failed product only sets ErrorMark, which OperatorKey and
 * Equals turn into the error text.
 */
#include "topics/numbers/ComplexCalculator.h"

#include <cmath>
#include <numbers>

#include "core/forms/NumberFieldText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr int kMaxEntryLength = 15;
constexpr long double kPi = std::numbers::pi_v<long double>;

}  // namespace

// The arc tangent covers only -90 to 90 degrees, so the left half-plane gets half a turn added and
// the lower right a full one: (-1, 1) gives -45 + 180 = 135, (1, -1) gives 315. The axes are
// handled apart, which avoids dividing by 0; the origin yields 0.
long double PolarAngle(long double re, long double im) {
    const double r = static_cast<double>(re), i = static_cast<double>(im);
    constexpr double pi = std::numbers::pi;
    if (r > 0 && i > 0) return std::atan(i / r) * 180 / pi;
    if (r < 0 && i != 0) return (std::atan(i / r) + pi) * 180 / pi;
    if (r > 0 && i < 0) return (std::atan(i / r) + 2 * pi) * 180 / pi;
    if (r == 0 && i > 0) return 90;
    if (r == 0 && i < 0) return 270;
    if (i == 0 && r < 0) return 180;
    return 0;
}

// Unfinished entries count as numbers: "12." is 12, while "0.", "-" and an empty text are 0. Other
// unreadable text throws ConvertError.
long double ComplexCalculator::EntryValue(const QString& entry) {
    QString text = entry;
    if (text.endsWith(u'.')) text.chop(1);
    if (text.isEmpty() || text == QStringLiteral("-")) return 0;
    long double value = 0;
    if (ReadNumber(text.constData(), text.size(), QChar(u'.'), value) != 0)
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(entry));
    return value;
}

QString ComplexCalculator::PartText(long double value) { return TrimTrailingZeros(FloatToStrF(value, ffFixed, 14, 8)); }

void ComplexCalculator::PolarUpdate() {
    Betrag = std::sqrt(ZRe * ZRe + ZIm * ZIm);
    Phi = PolarAngle(ZRe, ZIm);
}

void ComplexCalculator::PolarReadout() {
    ModulusText = TrimTrailingZeros(FloatToStrF(Betrag, ffFixed, 10, 6));
    AngleText = ZRe == 0 && ZIm == 0 ? QStringLiteral("---")
                                     : TrimTrailingZeros(FloatToStrF(Phi, ffFixed, 10, 3)) + QStringLiteral(" °");
}

void ComplexCalculator::WriteResult() {
    const QString b = PartText(std::fabs(ZIm));
    // an imaginary part that rounds to 0 is written "+ j 0" whatever its sign
    const bool minus = ZIm < 0 && b != QStringLiteral("0");
    ResultText = QStringLiteral("Z = ") + PartText(ZRe) + (minus ? QStringLiteral(" - j ") : QStringLiteral(" + j ")) + b;
    ResultWritten = true;
}

void ComplexCalculator::UpdateMarkers() {
    RealMarker = RealActive ? QStringLiteral("active") : QString();
    ImaginaryMarker = RealActive ? QString() : QStringLiteral("active");
}

// An empty digit types nothing but still recalculates from the entry as it stands; ChangeSign and
// MemoryRecall rely on that.
void ComplexCalculator::DigitStep(const QString& digit) {
    ShowResult = false;
    PolarShown = true;
    ResultShown = false;
    // An operand keyed and no operator left means the last calculation is finished, so this digit
    // starts a new one. The entry is fetched only afterwards, because Clear switches back to the
    // real part.
    if (PendingOp == Op::None && OperandKeyed) Clear();
    QString& entry = ActiveEntry();
    // an entry never grows past 16 characters: a further digit replaces the
    // last one (an entry that only changes its sign or comes from the memory
    // keeps all its digits)
    if (InputEnabled && !digit.isEmpty() && entry.size() > kMaxEntryLength) entry.truncate(kMaxEntryLength);
    const bool additive = PendingOp == Op::Add || PendingOp == Op::Subtract;
    const bool pending = PendingOp != Op::None;
    const bool firstDigit = DigitCount == 0;
    if (pending) {
        ++DigitCount;
        OperandKeyed = true;
        if (firstDigit) entry = QStringLiteral("0.");
    }
    if (InputEnabled && !digit.isEmpty()) {
        if (PointKeyed) {
            if (!entry.contains(u'.')) entry += u'.';
            entry += digit;
        } else if (entry == QStringLiteral("0.")) {
            // a 0 keeps the empty entry: its value stays 0 until another digit comes
            if (digit != QStringLiteral("0")) entry = digit;
        } else {
            entry += digit;
        }
    }
    if (!pending) {
        const long double v = EntryValue(entry);
        SetActivePart(WRe, WIm, v);
        SetActivePart(ZRe, ZIm, v);
        PolarUpdate();
        PolarReadout();
    } else if (additive) {
        const long double v = EntryValue(entry);
        if (firstDigit) {
            SetActivePart(WRe, WIm, v);
        } else {
            // Z already contains the entry as it was before this digit, so only the growth is
            // applied. For 5 + 12, the 1 makes Z 6; then v is 12, W is 12 - 1 = 11 and Z becomes
            // 17.
            SetActivePart(WRe, WIm, v - ActivePart(PrevRe, PrevIm));
        }
        SetActivePart(PrevRe, PrevIm, v);
        const long double w = ActivePart(WRe, WIm);
        const long double z = ActivePart(ZRe, ZIm);
        SetActivePart(ZRe, ZIm, PendingOp == Op::Add ? z + w : z - w);
        PolarUpdate();
        PolarReadout();
    }
    if (!OperandKeyed) {
        ResultShown = true;
        WriteResult();
    }
}

void ComplexCalculator::Digit(QChar digit) { DigitStep(QString(digit)); }

void ComplexCalculator::Point() {
    PointKeyed = true;
    QString& entry = ActiveEntry();
    if (!entry.contains(u'.')) entry += u'.';
}

void ComplexCalculator::ChangeSign() {
    QString& entry = ActiveEntry();
    if (entry == QStringLiteral("0.")) return;
    const long double v = EntryValue(entry);
    if (v > 0) entry.prepend(u'-');
    else if (entry.startsWith(u'-')) entry.remove(0, 1);   // a zero entry keeps its text
    // Recalculates with the turned sign: in 3 + 5, the step from 5 to -5 is -10 and takes Z from 8
    // to -2.
    DigitStep(QString());
}

void ComplexCalculator::OperatorStep(Op op) {
    // A waiting product is finished before the new operator is taken, so keys work strictly left
    // to right: 2 + 3 × 4 gives 20.
    if (PendingOp == Op::Multiply || PendingOp == Op::Divide) EqualsStep();
    if (ShowResult) {
        ResultShown = true;
        WriteResult();
    } else {
        ResultShown = false;
    }
    if (PendingOp != op) {
        RealEntry = ImaginaryEntry = QStringLiteral("0.");
        RealActive = true;
        UpdateMarkers();
    }
    PendingOp = op;
    if (!RealActive) {
        RealActive = true;
        UpdateMarkers();
        RealEntry = ImaginaryEntry = QStringLiteral("0.");
    }
    PointKeyed = false;
    // Makes the next digit count as the first of a new operand: it replaces the old entry and
    // ignores the previous value.
    DigitCount = 0;
    PolarReadout();
}

void ComplexCalculator::ReportError() {
    Clear();
    ResultText = QStringLiteral("ERROR");
    // Clear leaves this flag alone; left set, it would report the error again at the next
    // operator.
    ErrorMark = false;
}

void ComplexCalculator::OperatorKey(Op op) {
    ShowResult = true;
    OperatorStep(op);
    if (ErrorMark) ReportError();
    FocusToReal = true;
}

void ComplexCalculator::EqualsStep() {
    if (!ResultWritten) return;
    switch (PendingOp) {
    case Op::Add:
    // Z already holds the sum, so this only writes it out. The mutual calls end here, as
    // OperatorStep comes back to EqualsStep only for a product or quotient.
    case Op::Subtract: OperatorKey(PendingOp); break;
    case Op::Multiply:
    case Op::Divide:
        WRe = EntryValue(RealEntry);
        WIm = EntryValue(ImaginaryEntry);
        ResultShown = true;
        if (ProductStep(PendingOp, WRe, WIm)) {
            PolarUpdate();
            PolarReadout();
            WriteResult();
        } else {
            ErrorMark = true;
        }
        break;
    case Op::None: break;
    }
    PendingOp = Op::None;
    RealEntry = ImaginaryEntry = QStringLiteral("0.");
    FocusToReal = true;
}

void ComplexCalculator::Equals() {
    EqualsStep();
    // a failed product is reported at once
    if (ErrorMark) ReportError();
}

// Both parts are worked out before Z changes: the second formula still needs the old ZRe, and a
// MathError leaves Z whole. (1 + j 2) × (3 + j 4) gives 3 - 8 = -5 and 4 + 6 = 10; dividing that
// by 3 + j 4, with d = 25, gives 1 and 2 again.
bool ComplexCalculator::ProductStep(Op op, long double wRe, long double wIm) {
    try {
        long double re = 0, im = 0;
        if (op == Op::Multiply) {
            re = CheckFinite(ZRe * wRe - ZIm * wIm);
            im = CheckFinite(ZRe * wIm + ZIm * wRe);
        } else {
            const long double d = CheckFinite(wIm * wIm + wRe * wRe);
            re = CheckFinite(CheckedDiv(ZRe * wRe + ZIm * wIm, d));
            im = CheckFinite(CheckedDiv(wRe * ZIm - ZRe * wIm, d));
        }
        ZRe = re;
        ZIm = im;
        return true;
    } catch (const MathError&) {
        return false;
    }
}

// Squares the modulus and doubles the angle, so Phi must belong to the current Z: 1 + j 1 has 45
// degrees and becomes j 2. A failed check clears the whole calculation.
void ComplexCalculator::Square() {
    try {
        Betrag = std::sqrt(ZRe * ZRe + ZIm * ZIm);
        const long double b2 = CheckFinite(Betrag * Betrag);
        const long double re = CheckFinite(b2 * std::cos(2 * Phi * kPi / 180));
        const long double im = CheckFinite(b2 * std::sin(2 * Phi * kPi / 180));
        ZRe = re;
        ZIm = im;
    } catch (const MathError&) {
        Clear();
        return;
    }
    ShowNewResult();
}

// Gives one of the two roots, the one at half the angle: -4 has modulus 4 and 180 degrees, so the
// result is 2 at 90 degrees, j 2.
void ComplexCalculator::Root() {
    Betrag = std::sqrt(ZRe * ZRe + ZIm * ZIm);
    const long double r = std::sqrt(Betrag);
    ZRe = r * std::cos(Phi / 2 * kPi / 180);
    ZIm = r * std::sin(Phi / 2 * kPi / 180);
    ShowNewResult();
}

void ComplexCalculator::ShowNewResult() {
    ResultShown = true;
    // Takes the angle afresh from Z, which brings a doubled angle back within one turn: 540
    // becomes 180.
    PolarUpdate();
    PolarReadout();
    WriteResult();
    RealEntry = ImaginaryEntry = QStringLiteral("0.");
    RealActive = true;
    UpdateMarkers();
}

// Stores the two entries as keyed, not Z.
void ComplexCalculator::MemoryIn() {
    MemIm = EntryValue(ImaginaryEntry);
    MemRe = EntryValue(RealEntry);
}

void ComplexCalculator::MemoryAdd() {
    MemIm += EntryValue(ImaginaryEntry);
    MemRe += EntryValue(RealEntry);
}

void ComplexCalculator::MemoryRecall() {
    InputEnabled = false;
    const auto entryOf = [](long double part) {
        // Zero must read "0.", the form DigitStep and ChangeSign recognise as an empty entry.
        return part == 0 ? QStringLiteral("0.") : DecimalToPoint(PartText(part));
    };
    if (PendingOp != Op::None) {
        RealEntry = entryOf(MemRe);
        ImaginaryEntry = entryOf(MemIm);
        InputEnabled = true;
        switch (PendingOp) {
        case Op::Add: ZRe += MemRe; ZIm += MemIm; break;
        case Op::Subtract: ZRe -= MemRe; ZIm -= MemIm; break;
        case Op::Multiply:
        case Op::Divide: ProductStep(PendingOp, MemRe, MemIm); break;   // a fault leaves Z as it is
        case Op::None: break;
        }
        PolarUpdate();
        PolarReadout();
        ResultShown = true;
        WriteResult();
        PendingOp = Op::None;
        RealActive = true;
        UpdateMarkers();
        return;
    }
    Clear();
    RealEntry = entryOf(MemRe);
    ImaginaryEntry = entryOf(MemIm);
    // DigitStep handles only the active part, so it runs once for each; taking the real part last
    // leaves it active.
    RealActive = false;
    DigitStep(QString());
    RealActive = true;
    DigitStep(QString());
    UpdateMarkers();
    InputEnabled = true;
}

void ComplexCalculator::RealKey() { SwitchPart(true); }

void ComplexCalculator::ImaginaryKey() { SwitchPart(false); }

void ComplexCalculator::SwitchPart(bool real) {
    ShowResult = false;
    // Restarts the digit count for the other part, with ShowResult off so that no interim result
    // is written. A product must not pass through here: OperatorStep would complete it before its
    // second part is keyed.
    if (PendingOp == Op::Add || PendingOp == Op::Subtract) OperatorStep(PendingOp);
    ShowResult = true;
    RealActive = real;
    PointKeyed = false;
    // With no operator pending, a flag left set would make the next digit clear Z.
    OperandKeyed = false;
    UpdateMarkers();
}

// The memory is not touched, so a stored number survives; MemoryRecall depends on this when it
// clears before loading it.
void ComplexCalculator::Clear() {
    RealEntry = ImaginaryEntry = QStringLiteral("0.");
    ResultText.clear();
    ResultWritten = true;   // the design text is gone
    PendingOp = Op::None;
    RealActive = true;
    UpdateMarkers();
    PointKeyed = OperandKeyed = false;
    ZRe = ZIm = WRe = WIm = Betrag = Phi = 0;
    DigitCount = 0;
    ModulusText.clear();
    AngleText.clear();
    FocusToReal = true;
}

}  // namespace kv
