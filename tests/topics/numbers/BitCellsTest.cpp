// The bit windows' arithmetic: bytes of a 16-bit integer and the connectives
// bit by bit. The expected values come from Python's int(bits, 2) and its
// bit operators.
#include <gtest/gtest.h>

#include <array>

#include "topics/numbers/BitCells.h"

namespace kv {
namespace {

// The first character lands at index 0, which the tests treat as the highest bit. The loop always
// reads 16 characters, so a shorter text would be read past its end; any character other than '1'
// counts as 0.
std::array<int, 16> BitsOf(const char* text) {
    std::array<int, 16> bits{};
    for (std::size_t k = 0; k < bits.size(); ++k) bits[k] = text[k] == '1' ? 1 : 0;
    return bits;
}

TEST(BitByteInteger, TheTwoBytesAndTheirSum) {
    struct Case {
        const char* bits;
        int high, low, total;
    };
    // In the last row the high byte 11001010 is 202 and the low byte 11111110 is 254, so the total
    // is 256 * 202 + 254 = 51966.
    constexpr Case kCases[] = {
        {"0000000000000000", 0, 0, 0},         {"1111111111111111", 255, 255, 65535},
        {"0000000100000000", 1, 0, 256},       {"0000000000000001", 0, 1, 1},
        {"1000000000000000", 128, 0, 32768},   {"1010101001010101", 170, 85, 43605},
        {"0111111111111111", 127, 255, 32767}, {"0000000011111111", 0, 255, 255},
        {"1111111100000000", 255, 0, 65280},   {"1100101011111110", 202, 254, 51966},
    };
    for (const Case& c : kCases) {
        const QStringList texts = BitByteTexts(BitsOf(c.bits));
        // The comparison is exact, so the leading blanks count. The parentheses around the list
        // keep its commas from splitting the macro's arguments.
        EXPECT_EQ(texts, (QStringList{QStringLiteral(" 256*%1").arg(c.high), QStringLiteral("   + %1").arg(c.low),
                                      QStringLiteral(" = %1").arg(c.total)}))
            << c.bits;
    }
}

TEST(LogicalConnectives, TruthTablesAndTheWorkedBytes) {
    // Rows a b = 00, 01, 10, 11 for AND, OR, XOR, NOR, NAND, NOTXOR.
    constexpr int kTable[kConnectiveCount][4] = {
        {0, 0, 0, 1}, {0, 1, 1, 1}, {0, 1, 1, 0}, {1, 0, 0, 0}, {1, 1, 1, 0}, {1, 0, 0, 1}};
    for (int c = 0; c < kConnectiveCount; ++c) {
        // The row number holds both inputs: row 2 gives a = 1 and b = 0. The cast ties the table's
        // order to the numeric values of the enumerators.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(ConnectiveBit(static_cast<Connective>(c), row / 2, row % 2), kTable[c][row]) << c << ' ' << row;
    }
    // 1011 0011 (179) with 0110 1010 (106).
    constexpr std::array<int, 8> a{1, 0, 1, 1, 0, 0, 1, 1}, b{0, 1, 1, 0, 1, 0, 1, 0};
    EXPECT_EQ(BitsValue(a), 179);
    EXPECT_EQ(BitsValue(b), 106);
    // The last three entries are the complements of the first three within a byte: 34 + 221, 251 +
    // 4 and 217 + 38 each make 255.
    constexpr int kResults[kConnectiveCount] = {34, 251, 217, 4, 221, 38};
    for (int c = 0; c < kConnectiveCount; ++c) {
        std::array<int, 8> result{};
        for (std::size_t k = 0; k < 8; ++k) result[k] = ConnectiveBit(static_cast<Connective>(c), a[k], b[k]);
        EXPECT_EQ(BitsValue(result), kResults[c]) << c;
    }
}

TEST(BitCaptions, OnlyAOneIsASetBit) {
    EXPECT_EQ(CaptionBit(QStringLiteral("1")), 1);
    // Blanks around the digit don't matter, while an empty caption or another character reads as
    // 0.
    EXPECT_EQ(CaptionBit(QStringLiteral(" 1 ")), 1);
    EXPECT_EQ(CaptionBit(QStringLiteral("0")), 0);
    EXPECT_EQ(CaptionBit(QString()), 0);
    EXPECT_EQ(CaptionBit(QStringLiteral("x")), 0);
}

}  // namespace
}  // namespace kv
