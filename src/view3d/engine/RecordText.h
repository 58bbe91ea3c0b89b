// A short text as packed records hold it: a length byte and N character
// bytes in Windows-1252; the bytes after the text carry nothing. The object
// records of the spatial construction and the style records of its scene's
// segments keep their texts so.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

template <int N>
struct RecordText {
    std::uint8_t Length;
    char Chars[N];
};

// The text's characters (a length byte above N reads as N).
template <int N>
QString RecordTextValue(const RecordText<N>& text);
// Stores s cut to N characters; the unused bytes become 0.
template <int N>
void SetRecordText(RecordText<N>& text, const QString& s);

}  // namespace kv
