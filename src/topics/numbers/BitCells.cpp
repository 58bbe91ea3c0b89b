/*
 * Pure functions on bits, captions and texts that keep nothing between calls; BitByteTexts splits
 * sixteen bits into two halves and runs BitsValue on each.
 */
#include "topics/numbers/BitCells.h"

namespace kv {

int ConnectiveBit(Connective connective, int a, int b) {
    const bool x = a != 0, y = b != 0;
    switch (connective) {
        case Connective::And: return x && y;
        case Connective::Or: return x || y;
        case Connective::Xor: return x != y;
        case Connective::Nor: return !(x || y);
        case Connective::Nand: return !(x && y);
        case Connective::NotXor: return x == y;
    }
    return 0;
}

int BitsValue(std::span<const int> highestFirst) {
    int value = 0;
    // Each step doubles the value so far and adds the next bit: 1, 0, 1 gives 1, 2, 5. An empty
    // span gives 0.
    for (const int bit : highestFirst) value = value * 2 + (bit != 0 ? 1 : 0);
    return value;
}

int CaptionBit(const QString& caption) { return caption.trimmed() == QStringLiteral("1") ? 1 : 0; }

QStringList BitByteTexts(std::span<const int, 16> highestFirst) {
    const int high = BitsValue(highestFirst.first<8>());
    const int low = BitsValue(highestFirst.last<8>());
    // High 1 and low 2 end in " = 258".
    return {QStringLiteral(" 256*") + QString::number(high), QStringLiteral("   + ") + QString::number(low),
            QStringLiteral(" = ") + QString::number(256 * high + low)};
}

}  // namespace kv
