// A short string as binary file records hold it: one length byte, then N
// character bytes in Windows-1252. Bytes past the length carry nothing.
#pragma once
#include <QString>
#include <algorithm>
#include <cstdint>

#include "platform/base/TextFiles.h"

namespace kv {

template <int N>
struct ShortString {
    std::uint8_t Length;
    std::uint8_t Chars[N];

    // The text; a length byte above N reads as N.
    QString Value() const {
        const int length = std::min<int>(Length, N);
        QString s;
        s.reserve(length);
        for (int i = 0; i < length; ++i) s.append(Windows1252ToChar(Chars[i]));
        return s;
    }
    // Stores s cut to N characters; the unused bytes become 0.
    void Set(const QString& s) {
        const int length = std::min<int>(static_cast<int>(s.size()), N);
        Length = static_cast<std::uint8_t>(length);
        for (int i = 0; i < N; ++i) Chars[i] = i < length ? CharToWindows1252(s.at(i)) : 0;
    }
    bool IsEmpty() const { return Length == 0; }
};

}  // namespace kv
