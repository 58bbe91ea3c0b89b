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

RtfToken RtfTokenizer::Next() {
    RtfToken token;
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == '{') {
            ++pos_;
            token.Type = RtfToken::Kind::GroupStart;
            return token;
        }
        if (c == '}') {
            ++pos_;
            token.Type = RtfToken::Kind::GroupEnd;
            return token;
        }
        if (c == '\\') return ReadControl();
        if (c == '\r' || c == '\n') {   // line ends carry no meaning in Rich Text
            ++pos_;
            continue;
        }
        const char* const start = data_.data() + pos_;
        const char* const end = data_.data() + data_.size();
        const char* stop = start + 1;
        while (stop != end && !kEndsText[static_cast<unsigned char>(*stop)]) ++stop;
        token.Type = RtfToken::Kind::Text;
        token.Word = QByteArrayView(start, stop);
        pos_ += stop - start;
        return token;
    }
    return token;
}

RtfToken RtfTokenizer::ReadControl() {
    RtfToken token;
    ++pos_;                                      // the backslash
    if (pos_ >= data_.size()) return token;      // a lone backslash at the end
    const char first = data_[pos_];
    if (!IsLetter(first)) {
        ++pos_;
        if (first == '\'') {
            const int high = pos_ < data_.size() ? HexValue(data_[pos_]) : -1;
            const int low = pos_ + 1 < data_.size() ? HexValue(data_[pos_ + 1]) : -1;
            if (high >= 0 && low >= 0) {
                pos_ += 2;
                token.Type = RtfToken::Kind::HexByte;
                token.Byte = static_cast<std::uint8_t>(high * 16 + low);
                return token;
            }
        }
        // A line end after a backslash stands for a paragraph mark.
        token.Type = RtfToken::Kind::Symbol;
        token.Symbol = (first == '\r' || first == '\n') ? '\n' : first;
        if (first == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        return token;
    }
    const qsizetype start = pos_;
    while (pos_ < data_.size() && IsLetter(data_[pos_])) ++pos_;
    token.Type = RtfToken::Kind::Word;
    if (pos_ - start <= kMaxWordLength) token.Word = data_.sliced(start, pos_ - start);

    bool negative = false;
    if (pos_ + 1 < data_.size() && data_[pos_] == '-' && IsDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < data_.size() && IsDigit(data_[pos_])) {
        constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
        std::int64_t value = 0;
        while (pos_ < data_.size() && IsDigit(data_[pos_])) {
            value = std::min(kLimit, value * 10 + (data_[pos_] - '0'));
            ++pos_;
        }
        if (negative) value = -value;
        token.HasParameter = true;
        token.Parameter = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    }
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;   // the delimiting blank
    return token;
}

void RtfTokenizer::SkipBytes(std::int64_t count) {
    if (count <= 0) return;
    pos_ += static_cast<qsizetype>(std::min<std::int64_t>(count, data_.size() - pos_));
}

}  // namespace kv
