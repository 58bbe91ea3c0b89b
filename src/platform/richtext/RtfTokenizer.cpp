#include "platform/richtext/RtfTokenizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kv {

namespace {

// What each byte is to the tokenizer, looked up once per byte: every byte of
// a document passes here, and a table costs one load where range checks
// cost several comparisons.
enum ByteClass : std::uint8_t { kEndsText = 1, kLetter = 2, kDigit = 4, kHex = 8 };

constexpr std::array<std::uint8_t, 256> kClass = [] {
    std::array<std::uint8_t, 256> classes{};
    for (const unsigned char c : {'{', '}', '\\', '\r', '\n'}) classes[c] = kEndsText;
    for (int c = 'a'; c <= 'z'; ++c) classes[c] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kLetter;
    for (int c = '0'; c <= '9'; ++c) classes[c] = kDigit | kHex;
    for (int c = 'a'; c <= 'f'; ++c) classes[c] |= kHex;
    for (int c = 'A'; c <= 'F'; ++c) classes[c] |= kHex;
    return classes;
}();

// The value of every hex digit; what is no hex digit is marked by its class.
constexpr std::array<std::uint8_t, 256> kHexValue = [] {
    std::array<std::uint8_t, 256> values{};
    for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) values[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) values[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    return values;
}();

std::uint8_t ClassOf(char c) { return kClass[static_cast<unsigned char>(c)]; }
bool IsLetter(char c) { return (ClassOf(c) & kLetter) != 0; }
bool IsDigit(char c) { return (ClassOf(c) & kDigit) != 0; }

int HexValue(char c) {
    return (ClassOf(c) & kHex) != 0 ? kHexValue[static_cast<unsigned char>(c)] : -1;
}

// The bytes of eight that end a text run ({ } \ CR LF), each marked by its
// high bit, tested on all eight at once: a byte equal to the ender becomes
// zero after the xor, and (v - 0x01..) & ~v & 0x80.. marks the zero bytes of
// v. A borrow may also mark a byte above a zero one, never one below: the
// lowest mark is a byte that ends the run. Text runs are most of a document;
// one test per eight bytes instead of two per byte.
std::uint64_t EndersIn(std::uint64_t eight) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto zeroIn = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    return zeroIn(eight ^ (kOnes * '{')) | zeroIn(eight ^ (kOnes * '}')) | zeroIn(eight ^ (kOnes * '\\')) |
           zeroIn(eight ^ (kOnes * '\r')) | zeroIn(eight ^ (kOnes * '\n'));
}

// The end of the text run that starts at p: the first byte that ends it, or
// end. Eight bytes are read as a number whose lowest byte comes first, so
// the first ender is the lowest marked byte.
const char* TextRunEnd(const char* p, const char* end) {
    static_assert(std::endian::native == std::endian::little);
    for (; end - p >= 8; p += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, p, sizeof eight);
        if (const std::uint64_t enders = EndersIn(eight)) return p + std::countr_zero(enders) / 8;
    }
    while (p != end && (ClassOf(*p) & kEndsText) == 0) ++p;
    return p;
}

}  // namespace

// Both read through a pointer into the bytes: every byte of a document
// passes here, and each indexed access would check its position again.
RtfToken RtfTokenizer::Next() {
    RtfToken token;
    const char* const begin = data_.data();
    const char* const end = begin + data_.size();
    for (const char* p = begin + pos_; p != end; ++p) {
        switch (*p) {
        case '{':
            token.Type = RtfToken::Kind::GroupStart;
            pos_ = p + 1 - begin;
            return token;
        case '}':
            token.Type = RtfToken::Kind::GroupEnd;
            pos_ = p + 1 - begin;
            return token;
        case '\\':
            pos_ = p - begin;
            return ReadControl();
        case '\r':
        case '\n': continue;   // line ends carry no meaning in Rich Text
        default: break;
        }
        const char* const stop = TextRunEnd(p + 1, end);
        token.Type = RtfToken::Kind::Text;
        token.Word = QByteArrayView(p, stop);
        pos_ = stop - begin;
        return token;
    }
    pos_ = data_.size();
    return token;
}

RtfToken RtfTokenizer::ReadControl() {
    RtfToken token;
    const char* const begin = data_.data();
    const char* const end = begin + data_.size();
    const char* p = begin + pos_ + 1;   // after the backslash
    if (p >= end) {                     // a lone backslash at the end
        pos_ = data_.size();
        return token;
    }
    const char first = *p++;
    if (!IsLetter(first)) {
        if (first == '\'') {
            const int high = p < end ? HexValue(p[0]) : -1;
            const int low = end - p > 1 ? HexValue(p[1]) : -1;
            if (high >= 0 && low >= 0) {
                pos_ = p + 2 - begin;
                token.Type = RtfToken::Kind::HexByte;
                token.Byte = static_cast<std::uint8_t>(high * 16 + low);
                return token;
            }
        }
        // A line end after a backslash stands for a paragraph mark.
        token.Type = RtfToken::Kind::Symbol;
        token.Symbol = (first == '\r' || first == '\n') ? '\n' : first;
        if (first == '\r' && p < end && *p == '\n') ++p;
        pos_ = p - begin;
        return token;
    }
    const char* const name = p - 1;
    while (p < end && IsLetter(*p)) ++p;
    token.Type = RtfToken::Kind::Word;
    if (p - name <= kMaxWordLength) token.Word = QByteArrayView(name, p);

    bool negative = false;
    if (end - p > 1 && *p == '-' && IsDigit(p[1])) {
        negative = true;
        ++p;
    }
    if (p < end && IsDigit(*p)) {
        constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
        std::int64_t value = 0;
        for (; p < end && IsDigit(*p); ++p) value = std::min(kLimit, value * 10 + (*p - '0'));
        if (negative) value = -value;
        token.HasParameter = true;
        token.Parameter = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    }
    if (p < end && *p == ' ') ++p;   // the delimiting blank
    pos_ = p - begin;
    return token;
}

void RtfTokenizer::SkipBytes(std::int64_t count) {
    if (count <= 0) return;
    pos_ += static_cast<qsizetype>(std::min<std::int64_t>(count, data_.size() - pos_));
}

}  // namespace kv
