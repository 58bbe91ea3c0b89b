// The complex calculator's key engine: two entry texts (real and imaginary
// part), the accumulator Z with its modulus and angle, one pending
// operation, a memory. Addition and subtraction update Z at every digit;
// multiplication and division wait for "=" or the next operator key. The
// window shows the texts and flags this class keeps.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// The angle of (re, im) in degrees, in [0, 360); 0 for the origin.
long double PolarAngle(long double re, long double im);

class ComplexCalculator {
public:
    enum class Op : std::uint8_t { None, Add, Subtract, Multiply, Divide };

    // --- the keys --------------------------------------------------------------
    void Digit(QChar digit);
    void Point();
    void OperatorKey(Op op);
    void Equals();
    void Square();
    void Root();
    void ChangeSign();
    void MemoryIn();
    void MemoryAdd();
    void MemoryRecall();
    void RealKey();
    void ImaginaryKey();
    void Clear();

    // --- what the window shows ---------------------------------------------------
    QString RealEntry = QStringLiteral("0.");       // an entry writes its mark as a point
    QString ImaginaryEntry = QStringLiteral("0.");
    QString RealMarker = QStringLiteral("active");
    QString ImaginaryMarker;
    QString ModulusText, AngleText;
    bool PolarShown = false;      // the modulus and angle readout
    QString ResultText;
    bool ResultShown = false;
    bool ResultWritten = false;   // the result line changed since the start
    // Set when a key moves the focus to the "Real" key.
    bool FocusToReal = false;

    // --- registers ---------------------------------------------------------------
    long double ZRe = 0, ZIm = 0, WRe = 0, WIm = 0, PrevRe = 0, PrevIm = 0, MemRe = 0, MemIm = 0;
    long double Betrag = 0, Phi = 0;
    Op PendingOp = Op::None;
    bool RealActive = true;
    bool PointKeyed = false;
    int DigitCount = 0;
    bool OperandKeyed = false;
    bool ShowResult = false;
    bool InputEnabled = true;
    bool ErrorMark = false;

    // The value of an entry text, its point read as the decimal mark ("0." is
    // 0). Throws ConvertError for a text that is no number.
    static long double EntryValue(const QString& entry);
    // The result line's number text: fixed with 8 decimals, no trailing zeros.
    static QString PartText(long double value);

private:
    QString& ActiveEntry() { return RealActive ? RealEntry : ImaginaryEntry; }
    void SetActivePart(long double& re, long double& im, long double value) const {
        (RealActive ? re : im) = value;
    }
    long double ActivePart(long double re, long double im) const { return RealActive ? re : im; }
    void DigitStep(const QString& digit);
    void OperatorStep(Op op);
    void EqualsStep();
    // Z := Z·W or Z/W; false (Z unchanged) on an arithmetic fault.
    bool ProductStep(Op op, long double wRe, long double wIm);
    void PolarUpdate();
    void PolarReadout();
    void WriteResult();
    void UpdateMarkers();
    void ReportError();
    // The real or imaginary key: a pending sum or difference is taken first,
    // then the entry goes on in that part.
    void SwitchPart(bool real);
    // A result of the one-operand keys: shown with its polar form, and the
    // entry starts afresh in the real part.
    void ShowNewResult();
};

}  // namespace kv
