// The arithmetic of the bit windows: the value of a row of bits, the bytes of
// a 16-bit integer and the logical connectives applied bit by bit.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace kv {

// The connectives in the order of their radio group.
enum class Connective : std::uint8_t { And, Or, Xor, Nor, Nand, NotXor };
inline constexpr int kConnectiveCount = 6;

// The result bit of a and b (each 0 or 1).
int ConnectiveBit(Connective connective, int a, int b);

// The value of bits written from the highest place down to place 0.
int BitsValue(std::span<const int> highestFirst);

// The bits of a bit cell's caption: "1" is set, anything else clear.
int CaptionBit(const QString& caption);

// The three result texts of a 16-bit integer given by its bits, highest
// first: " 256*H", "   + L" and " = 256*H+L".
QStringList BitByteTexts(std::span<const int, 16> highestFirst);

}  // namespace kv
