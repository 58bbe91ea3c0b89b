// The pieces the 3D descriptions of planes and lines write their vector
// forms with: columns of three entries joined by the parameter signs, the
// signs in a larger face than the size-8 text around them.
#pragma once
#include <QString>
#include <algorithm>
#include <initializer_list>

#include "platform/gfx/Canvas.h"

namespace kv::legend_columns {

inline const QString kLambda = QStringLiteral("+\u03BB*");
inline const QString kMu = QStringLiteral("+\u03BC*");

// Width of a parameter sign in its size-11 face.
inline int SignWidth(Canvas& c, const QString& sign) {
    c.Font.SetSize(11);
    const int w = c.TextWidth(sign);
    c.Font.SetSize(8);
    return w;
}

inline void WriteSign(Canvas& c, int x, int y, const QString& sign) {
    c.Font.SetSize(11);
    c.TextOut(x, y, sign);
    c.Font.SetSize(8);
}

// One column of three entries at x, rows y0, y0 + 15, y0 + 30; its widest entry.
inline int WriteColumn(Canvas& c, int x, int y0, std::initializer_list<QString> entries) {
    int widest = 0, row = 0;
    for (const QString& e : entries) {
        c.TextOut(x, y0 + 15 * row++, e);
        widest = std::max(widest, c.TextWidth(e));
    }
    return widest;
}

}  // namespace kv::legend_columns
