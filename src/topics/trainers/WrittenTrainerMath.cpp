/*
 * Plain text helpers for digits, without state, that the trainer windows use to clean, mask and
 * compare numbers.
 */
#include "topics/trainers/WrittenTrainerMath.h"

#include "core/forms/NumberFieldText.h"

namespace kv {

QChar DigitFromRight(const QString& Text, int k) {
    if (k < 1 || k > Text.size()) return QChar();
    return Text.at(Text.size() - k);
}

QString NormalizeTrainerNumber(const QString& Text, const QString& DefaultText) {
    QString digits = StripBlanks(Text);
    // The default is filled in before the zeros are stripped, so a default of "0" ends as "1" too.
    if (digits.isEmpty()) digits = DefaultText;
    int first = 0;
    while (first < digits.size() && digits.at(first) == u'0') ++first;
    digits = digits.mid(first);
    if (digits.isEmpty()) digits = QStringLiteral("1");
    return digits;
}

QString DigitCountMask(int Digits) { return QString(Digits < 1 ? 1 : Digits, u'9') + QStringLiteral(";1; "); }

// Longer text is returned whole, not cut.
QString PadWithZeros(const QString& Text, int Length) {
    return Text.size() >= Length ? Text : QString(Length - Text.size(), u'0') + Text;
}

}  // namespace kv
