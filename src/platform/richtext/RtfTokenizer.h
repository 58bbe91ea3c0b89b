// Splits Rich Text bytes into groups, control words, control symbols, hex
// bytes and runs of plain text. Any input is accepted: overlong control words
// and parameters are consumed whole but cut to sane limits.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace kv {

struct RtfToken {
    enum class Kind : std::uint8_t { End, GroupStart, GroupEnd, Word, Symbol, HexByte, Text };
    Kind Type = Kind::End;
    QByteArrayView Word;             // Word: the name (empty when too long); Text: the bytes
    bool HasParameter = false;
    std::int32_t Parameter = 0;      // clamped to the 32-bit range
    char Symbol = 0;                 // Symbol: the character after the backslash
    std::uint8_t Byte = 0;           // HexByte: the value of \'hh
};

class RtfTokenizer {
public:
    // Longest control word name we recognise; longer names read as unknown.
    static constexpr qsizetype kMaxWordLength = 32;

    explicit RtfTokenizer(QByteArrayView data) : data_(data) {}

    RtfToken Next();
    // Skips the data of \binN: at most the bytes that remain.
    void SkipBytes(std::int64_t count);
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    RtfToken ReadControl();
    QByteArrayView data_;
    qsizetype pos_ = 0;
};

}  // namespace kv
