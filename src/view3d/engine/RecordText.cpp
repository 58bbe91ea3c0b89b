// The short texts of the packed records.
#include "view3d/engine/RecordText.h"

#include <algorithm>

#include "platform/base/TextFiles.h"

namespace kv {

// A length byte of 200 in a RecordText<40> reads 40 characters. The cast to an unsigned byte keeps
// characters from 128 up positive where char is signed.
template <int N>
QString RecordTextValue(const RecordText<N>& text) {
    const int length = std::min<int>(text.Length, N);
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i) s.append(Windows1252ToChar(static_cast<std::uint8_t>(text.Chars[i])));
    return s;
}

// "abc" in a RecordText<8> stores length 3, three characters and five zeros, so nothing of a
// longer earlier text remains.
template <int N>
void SetRecordText(RecordText<N>& text, const QString& s) {
    const int length = std::min<int>(static_cast<int>(s.size()), N);
    text.Length = static_cast<std::uint8_t>(length);
    for (int i = 0; i < N; ++i)
        text.Chars[i] = i < length ? static_cast<char>(CharToWindows1252(s.at(i))) : '\0';
}

// The template bodies are visible only here, so a new N needs both instantiations or it will not
// link.
template QString RecordTextValue<8>(const RecordText<8>&);
template QString RecordTextValue<40>(const RecordText<40>&);
template QString RecordTextValue<100>(const RecordText<100>&);
template void SetRecordText<8>(RecordText<8>&, const QString&);
template void SetRecordText<40>(RecordText<40>&, const QString&);
template void SetRecordText<100>(RecordText<100>&, const QString&);

}  // namespace kv
