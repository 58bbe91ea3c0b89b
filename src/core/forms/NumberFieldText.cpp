/*
 * Brings the text of number fields into a fixed shape and converts it, working on strings alone.
 * The separator follows the global DecimalComma, read anew at each call, so a text written under
 * the other setting counts as having none; StrToFloatLenient accepts both. The main path is
 * AlignNumberText: it strips the blanks, lets NormalizeNumberText drop leading zeros, then pads at
 * both ends to bring the separator back to its place. AlignedNumberLine builds list lines on its
 * own, from the two parts as integers.
 */
#include "core/forms/NumberFieldText.h"

#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

QChar NumberSeparator() { return DecimalComma == 1 ? QChar(u',') : QChar(u'.'); }

QString StripBlanks(const QString& S) {
    const QString trimmed = Trim(S);
    if (trimmed == QStringLiteral("-") || trimmed == QStringLiteral("+")) return QString();
    QString result = S;
    result.remove(u' ');
    return result;
}

QString RepeatBlank(std::uint16_t Count) { return QString(Count, u' '); }

QString MaskForSeparator(const QString& Mask) {
    if (Trim(Mask).isEmpty()) return QString();
    QString mask = Mask;
    if (DecimalComma == 0) {
        const qsizetype comma = mask.indexOf(u',');
        if (comma >= 0) mask[comma] = u'.';
    }
    return mask;
}

namespace {
// True when the text is a non-empty run of digits of value 0, or empty.
bool DigitsAreZero(const QString& digits) {
    for (QChar c : digits) {
        if (c != u'0') return false;
    }
    return true;
}
}  // namespace

QString NormalizeNumberText(const QString& S) {
    const QChar sep = NumberSeparator();
    const qsizetype p = S.indexOf(sep) + 1;   // 1-based, 0 when absent
    QString text = S;
    bool negative = false;
    if (text.startsWith(u'-')) {
        // The sign becomes a zero, is dropped with the other leading zeros and is put back at the
        // end: "-003,5" goes through "0003,5" and "3,5" to "-3,5".
        text[0] = u'0';
        negative = true;
    }
    // Each pass drops at most one zero; p + 1 passes are enough for every place before the
    // separator.
    for (qsizetype i = 0; i <= p; ++i) {
        if (text.startsWith(u'0') && !(text.size() > 1 && text.at(1) == sep)) text.remove(0, 1);
    }
    if (!negative) return text;
    QString result = u'-' + text;
    const QString negativeZero = QStringLiteral("-0") + sep;
    // The sign goes only when all decimals are zero: "-0,050" keeps it.
    if (result.startsWith(negativeZero) && DigitsAreZero(result.mid(negativeZero.size())))
        return QStringLiteral("0") + sep + QStringLiteral("000");
    return result;
}

// Example "  12,5  ": p is 5 and len is 8. The stripped "12,5" has its separator at 3, so two
// blanks go in front, and two zeros fill the end: "  12,500".
QString AlignNumberText(const QString& T) {
    const QChar sep = NumberSeparator();
    const qsizetype p = T.indexOf(sep) + 1;
    if (p == 0) return T;
    const qsizetype len = T.size();
    QString n = NormalizeNumberText(StripBlanks(T));
    // A normalized text whose separator moved right of p (a lone "-,5") gets
    // no blanks instead of a wrapped-around count.
    const qsizetype shift = p - (n.indexOf(sep) + 1);
    n = RepeatBlank(static_cast<std::uint16_t>(std::max<qsizetype>(0, shift))) + n;
    if (p < len) {
        for (qsizetype i = p + 1; i <= len; ++i) {
            if (n.size() < i)
                n += u'0';
            else if (n.at(i - 1) == u' ')
                n[i - 1] = u'0';
        }
    }
    // An empty whole part gets its zero here: "   ,5  " has become "   ,500" by now and ends as "
    // 0,500".
    if (p >= 2 && n.size() >= p - 1 && n.at(p - 2) == u' ') n[p - 2] = u'0';
    return n;
}

QString DecimalToPoint(const QString& S) {
    if (DecimalComma != 1) return S;
    QString result = S;
    const qsizetype comma = result.indexOf(u',');
    if (comma >= 0) result[comma] = u'.';
    return result;
}

QString DecimalToLocale(const QString& S) {
    if (DecimalComma != 1) return S;
    QString result = S;
    const qsizetype point = result.indexOf(u'.');
    if (point >= 0) result[point] = u',';
    return result;
}

QString TrimTrailingZeros(const QString& S) {
    const QChar sep = NumberSeparator();
    const qsizetype sepIndex = S.indexOf(sep);
    // Zeros at the end of an exponent carry value, so "1,5E10" must stay whole.
    if (sepIndex < 0 || S.contains(u'E')) return S;
    qsizetype keep = S.size();
    while (keep - 1 > sepIndex && S.at(keep - 1) == u'0') --keep;
    if (keep == S.size()) return S;
    QString result = S.left(keep);
    if (result.endsWith(sep)) result.chop(1);
    return result == QStringLiteral("-0") ? QStringLiteral("0") : result;
}

QString AlignedNumberLine(const QString& Value, int Width, int Decimals) {
    const QChar sep = NumberSeparator();
    const QString v = Trim(Value);
    const int p = static_cast<int>(v.indexOf(sep)) + 1;
    // two blanks for every digit position between the separator and Width
    QString blanks;
    // With Width 6 and "12,5" p is 3, and k = 5, 4 and 3 add six blanks. A p outside 2 to Width
    // never matches, and the loop runs down to 2.
    for (int k = Width; k >= 2; --k) {
        if (k != Width) blanks += QStringLiteral("  ");
        if (k == p) break;
    }
    const QString frac = p > 0 ? v.mid(p) : QString();
    QString leadZeros;
    // The integer conversion below loses zeros at the front of the fraction, so they are kept
    // apart: "3,05" gives leadZeros "0" and fraction 5.
    if (frac.startsWith(u'0')) {
        qsizetype run = 0;
        while (run < frac.size() - 1 && frac.at(run) == u'0') ++run;
        leadZeros = frac.left(run);
    }
    const std::int32_t whole = StrToInt(p > 0 ? v.left(p - 1) : QString());
    const std::int32_t fraction = StrToInt(frac);
    // A whole part of 0 has no sign of its own, so "-0,5" gets its minus here. The sign was
    // counted in p and cost two blanks; a blank and the minus make up for them, as for a negative
    // whole part.
    if (whole == 0 && v.contains(u'-')) blanks += QStringLiteral(" -");
    if (whole < 0) blanks += u' ';
    if (fraction == 0) return blanks + IntToStr(whole) + sep + QString(std::max(0, Decimals), u'0');
    return blanks + IntToStr(whole) + sep + leadZeros + IntToStr(fraction);
}

double StrToFloatLenient(const QString& S) {
    if (S.isEmpty()) return 0;
    QString t = StripBlanks(S);
    const qsizetype comma = t.indexOf(u',');
    if (comma >= 0) t[comma] = u'.';
    if (t.endsWith(u'.') || t.endsWith(u',')) t.chop(1);
    long double value = 0;
    // A lone sign is already empty here, through StripBlanks, and gives 0.
    if (t.isEmpty() || ReadNumber(t.constData(), t.size(), u'.', value) != 0) return 0;
    return static_cast<double>(value);
}

}  // namespace kv
