#include "platform/richtext/RtfTokenizer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kv {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes that end a run of plain text, looked up once per byte of text.
constexpr std::array<bool, 256> kEndsText = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {'{', '}', '\\', '\r', '\n'}) ends[c] = true;
    return ends;
}();

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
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
        const char* stop = p + 1;
        while (stop != end && !kEndsText[static_cast<unsigned char>(*stop)]) ++stop;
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
