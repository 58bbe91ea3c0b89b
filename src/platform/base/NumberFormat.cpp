// FormatFloat and Format: number texts from format strings.
#include <QStringList>
#include <algorithm>

#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// One section of a FormatFloat format, split into what it asks for.
struct Section {
    QString Text;
    int IntPlaceholders = 0;   // '0' and '#' before the decimal point
    // For "#,##0" this is 1, for "0000" it is 4. A '#' after a '0' counts too, so "0##" pads to
    // three digits.
    int MinIntDigits = 0;      // placeholders from the first '0' before the point on
    // The fraction never gets shorter than this: "0.0#" gives 1, so 2.5 shows one decimal and 2.25
    // shows two.
    int FracZeros = 0;         // position after the last '0' behind the point
    int FracPlaceholders = 0;
    bool Thousands = false;
    bool HasPoint = false;
    int ExpPos = -1;           // index of the 'E' of a scientific format
    bool ExpPlus = false;
    int ExpDigits = 0;
};

// Cuts a format at each ';' outside quotes. The quote characters stay in the sections because
// Analyse and Render look for them again. The result has at least one entry, so sections[0] can be
// read without a check.
QStringList SplitSections(const QString& format) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// Counts the placeholders before Render writes anything, since rounding and digit placement depend
// on the totals. Quoted characters are passed over, so a '0' inside quotes is no placeholder.
Section Analyse(const QString& text) {
    Section s;
    s.Text = text;
    QChar quote;
    bool firstZeroSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (s.HasPoint) {
                ++s.FracPlaceholders;
                if (c == u'0') s.FracZeros = s.FracPlaceholders;
            } else {
                ++s.IntPlaceholders;
                if (c == u'0') firstZeroSeen = true;
                if (firstZeroSeen) ++s.MinIntDigits;
            }
        } else if (c == u'.' && !s.HasPoint) {
            s.HasPoint = true;
        } else if (c == u',' && !s.HasPoint) {
            // The place of the comma does not matter: one anywhere before the point turns on
            // grouping by three for the whole integer part.
            s.Thousands = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < text.size() &&
                   (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            // An 'E' or 'e' counts as an exponent only with a sign right behind it; otherwise it
            // is an ordinary literal.
            s.ExpPos = static_cast<int>(i);
            s.ExpPlus = text[i + 1] == u'+';
            qsizetype j = i + 2;
            while (j < text.size() && text[j] == u'0') {
                ++s.ExpDigits;
                ++j;
            }
            // Placeholders behind the exponent are not counted. Render copies that tail as literal
            // text.
            break;
        }
    }
    return s;
}

// Writes a finite value by one section in three steps: round it to the digits the section can
// show, build the integer and fraction digit strings, then walk the section and replace
// placeholders with digits. NaN and infinity have no form here; FormatFloat sorts them out first.
QString Render(const Section& s, long double value) {
    const QChar sep = FormatSettings.DecimalSeparator;
    DecimalValue d;
    int exponent = 0;
    if (s.ExpPos >= 0) {
        // Every placeholder is a significant digit in scientific form. At least one is asked for,
        // the smallest precision RoundToDecimal takes.
        const int digits = std::max(s.IntPlaceholders + s.FracPlaceholders, 1);
        d = RoundToDecimal(value, digits, 9999);
        // Shifts the point so that the mantissa fills the integer placeholders. With "0.00E+00",
        // 12345 rounds to digits 123 with Exponent 5; exponent becomes 5 - 1 = 4 and d.Exponent 1,
        // which gives "1.23E+04".
        if (!d.IsZero()) exponent = d.Exponent - std::max(s.IntPlaceholders, 1);
        d.Exponent -= exponent;
    } else {
        d = RoundToDecimal(value, 18, s.FracPlaceholders);
    }
    // The integer digits, padded with zeros to the minimum count.
    QString intText;
    // Digits beyond Count are trailing zeros that the rounding dropped: 1200 is held as "12" with
    // Exponent 4. A value below 1 adds nothing here, so "#.##" shows 0.5 as ".5".
    for (int i = 0; i < d.Exponent; ++i) intText += QChar(i < d.Count ? d.Digits[i] : '0');
    while (intText.size() < s.MinIntDigits) intText.prepend(u'0');
    // The fraction digits; '#' places drop trailing zeros.
    QString frac;
    // The index is negative for zeros directly behind the point: 0.05 has the digit 5 and Exponent
    // -1, so k = 0 gives '0' and k = 1 gives '5'.
    for (int k = 0; k < s.FracPlaceholders; ++k) {
        const int i = d.Exponent + k;
        frac += QChar(i >= 0 && i < d.Count ? d.Digits[i] : '0');
    }
    while (frac.size() > s.FracZeros && frac.endsWith(u'0')) frac.chop(1);

    QString out;
    // The sign precedes the whole section, literals included: -5 with "$0" gives "-$5". A value
    // rounded to zero gets none.
    if (d.Negative && !d.IsZero()) out += u'-';
    QChar quote;
    int placeholder = 0;
    const qsizetype len = intText.size();
    // Writes the integer digits from up to but not including to. Separators are placed by the
    // number of digits still to come, so the grouping is right however the digits are spread over
    // the placeholders.
    auto putInt = [&](qsizetype from, qsizetype to) {
        for (qsizetype q = from; q < to; ++q) {
            out += intText[q];
            const qsizetype left = len - 1 - q;
            if (s.Thousands && left > 0 && left % 3 == 0) out += FormatSettings.ThousandSeparator;
        }
    };
    bool inFraction = false;
    int fracIndex = 0;
    const qsizetype end = s.ExpPos >= 0 ? s.ExpPos : s.Text.size();
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = s.Text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else out += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if ((c == u'0' || c == u'#') && !inFraction) {
            // Placeholder j from the left takes digit len - P + j; the first one
            // also takes every digit the placeholders cannot hold.
            const qsizetype pos = len - s.IntPlaceholders + placeholder;
            // With "#,##0" and 1234567, pos starts at 7 - 4 + 0 = 3, so the first placeholder
            // writes "1,234," and the other three write "567". With fewer digits than placeholders
            // pos is negative and the placeholder stays silent.
            if (placeholder == 0) putInt(0, std::max<qsizetype>(pos + 1, 0));
            else if (pos >= 0) putInt(pos, pos + 1);
            ++placeholder;
        } else if (c == u'0' || c == u'#') {
            if (fracIndex < frac.size()) out += frac[fracIndex];
            ++fracIndex;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
            // Without an integer placeholder the digits would be lost, so they go in at the point:
            // ".00" shows 12.5 as "12.50".
            if (s.IntPlaceholders == 0) putInt(0, len);
            // No separator is left dangling when all decimals were dropped: "0.##" shows 3 as "3".
            if (!frac.isEmpty()) out += sep;
        } else if (c == u',' && !inFraction) {
            // thousands flag only
        } else {
            out += c;
        }
    }
    if (s.ExpPos >= 0) {
        out += s.Text[s.ExpPos];
        if (exponent < 0) out += u'-';
        else if (s.ExpPlus) out += u'+';
        QString e = IntToStr(std::abs(exponent));
        while (e.size() < s.ExpDigits) e.prepend(u'0');
        out += e;
        // Starts behind the 'E', its sign and the exponent zeros, which are already written. The
        // tail is copied without its quote characters.
        for (qsizetype i = s.ExpPos + 2 + s.ExpDigits; i < s.Text.size(); ++i) {
            if (s.Text[i] != u'"' && s.Text[i] != u'\'') out += s.Text[i];
        }
    }
    return out;
}

}  // namespace

// Chooses the section, then leaves the writing to Render. An absent or empty second or third
// section falls back to the first, where a negative value gets its minus sign from Render.
QString FormatFloat(const QString& Format, long double Value) {
    if (Format.isEmpty()) return FloatToStr(Value);
    const QStringList sections = SplitSections(Format);
    const Section positive = Analyse(sections[0]);
    // The zero test uses the value as the first section would show it, not the raw value. With
    // "0.00;(0.00);-" the value -0.004 rounds to zero and gives "-" instead of "(0.00)".
    const DecimalValue rounded = RoundToDecimal(Value, 18, positive.FracPlaceholders);
    if (rounded.NaN || rounded.Infinite) return FloatToStr(Value);
    if (rounded.IsZero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        // Passes 0 rather than Value, so that a zero section with more decimals does not bring the
        // remainder back: 0.004 with "0.0;;0.0000" gives "0.0000".
        return Render(Analyse(sections[2]), 0);
    }
    if (Value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        // The sign is removed because the section shows it in its own way: -5 with "0.00;(0.00)"
        // gives "(5.00)".
        return Render(Analyse(sections[1]), -Value);
    }
    return Render(positive, Value);
}

namespace {

[[noreturn]] void BadFormat(const QString& fmt) {
    throw ConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

// Integers are accepted for the float types, so "%f" works with 3. A text argument throws.
long double FloatArg(const FormatArg& a, const QString& fmt) {
    if (const auto* f = std::get_if<long double>(&a.Value())) return *f;
    if (const auto* i = std::get_if<std::int64_t>(&a.Value())) return static_cast<long double>(*i);
    BadFormat(fmt);
}

// Not symmetric with FloatArg: a floating-point argument is refused even when it holds a whole
// number.
std::int64_t IntArg(const FormatArg& a, const QString& fmt) {
    if (const auto* i = std::get_if<std::int64_t>(&a.Value())) return *i;
    BadFormat(fmt);
}

// Scans the format once, with i as the read position and next as the argument to use. Each
// specifier is read in the fixed order index, '-', width, precision, type; anything out of order
// ends at the type switch and throws.
QString FormatImpl(const QString& fmt, const FormatArg* args, std::size_t count) {
    QString out;
    std::size_t next = 0;
    qsizetype i = 0;
    const qsizetype n = fmt.size();
    // Reads digits at i and reports whether there were any; without digits value becomes 0. The
    // cap keeps the multiplication within int for long digit runs.
    auto number = [&](int& value) {
        bool any = false;
        value = 0;
        while (i < n && fmt[i] >= u'0' && fmt[i] <= u'9') {
            value = std::min(value * 10 + (fmt[i].unicode() - u'0'), 100000);
            ++i;
            any = true;
        }
        return any;
    };
    while (i < n) {
        const QChar c = fmt[i++];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i < n && fmt[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        int index = 0, width = 0, precision = -1;
        bool left = false;
        const qsizetype start = i;
        if (number(index) && i < n && fmt[i] == u':') {
            // An index also moves the running position: after "%1:s" a plain "%s" takes argument
            // 2.
            next = static_cast<std::size_t>(index);
            ++i;
        } else {
            // The digits were no index but perhaps a width, as in "%5d", so they are read again
            // from the start.
            i = start;
        }
        if (i < n && fmt[i] == u'-') {
            left = true;
            ++i;
        }
        number(width);
        if (i < n && fmt[i] == u'.') {
            ++i;
            number(precision);
        }
        // Checked before both reads below: a format ending inside a specifier and a missing
        // argument throw alike.
        if (i >= n || next >= count) BadFormat(fmt);
        const FormatArg& arg = args[next++];
        const QChar type = fmt[i++].toLower();
        QString text;
        switch (type.unicode()) {
        case u'd':
        case u'u': {
            const std::int64_t v = IntArg(arg, fmt);
            // Zeros are added to the magnitude and the sign afterwards, so -5 with "%.3d" gives
            // "-005".
            text = IntToStr(v < 0 ? -v : v);
            while (precision > 0 && text.size() < precision) text.prepend(u'0');
            if (v < 0) text.prepend(u'-');
            break;
        }
        case u'x': {
            auto v = static_cast<std::uint64_t>(IntArg(arg, fmt));
            // Integers are held in 64 bits, so -1 would show sixteen digits; cutting the upper
            // half gives "FFFFFFFF".
            if (v >> 32 == 0xFFFFFFFFu) v &= 0xFFFFFFFFu;  // negative 32-bit values
            const char* hex = "0123456789ABCDEF";
            do {
                text.prepend(QChar(hex[v & 15]));
                v >>= 4;
            } while (v != 0);
            while (precision > 0 && text.size() < precision) text.prepend(u'0');
            break;
        }
        case u'e':
            // The last argument is the minimum of exponent digits: 1500 with "%.3e" gives
            // "1.50E+003".
            text = FloatToStrF(FloatArg(arg, fmt), ffExponent, precision < 0 ? 15 : precision, 3);
            break;
        case u'f':
            text = FloatToStrF(FloatArg(arg, fmt), ffFixed, 18, precision < 0 ? 2 : precision);
            break;
        case u'g':
            text = FloatToStrF(FloatArg(arg, fmt), ffGeneral, precision < 0 ? 15 : precision, 0);
            break;
        case u'n':
        case u'm':
            text = FloatToStrF(FloatArg(arg, fmt), ffNumber, 18, precision < 0 ? 2 : precision);
            break;
        case u's':
            if (const auto* s = std::get_if<QString>(&arg.Value())) text = *s;
            else BadFormat(fmt);
            // For texts the precision is a maximum length.
            if (precision >= 0 && text.size() > precision) text.truncate(precision);
            break;
        default:
            BadFormat(fmt);
        }
        // The width is a minimum; longer texts are not cut.
        if (text.size() < width) {
            const QString pad(width - text.size(), u' ');
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

}  // namespace

// The list is read in place through pointer and count, so both overloads share one routine.
QString Format(const QString& Fmt, std::initializer_list<FormatArg> Args) {
    return FormatImpl(Fmt, Args.begin(), Args.size());
}

QString Format(const QString& Fmt, const std::vector<FormatArg>& Args) {
    return FormatImpl(Fmt, Args.data(), Args.size());
}

}  // namespace kv
