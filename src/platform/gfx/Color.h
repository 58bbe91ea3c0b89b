// Colours as the programs store them: 0x00BBGGRR in a 32-bit integer.
// Negative values name system colours.
#pragma once
#include <QColor>
#include <cstdint>

namespace kv {

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
    clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000,
    clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00,
    clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
    clMedGray = 0xA4A0A0;
// System colours (negative): resolved through the application palette.
inline constexpr TColor clScrollBar = static_cast<TColor>(0x80000000), clBackground = static_cast<TColor>(0x80000001),
    clActiveCaption = static_cast<TColor>(0x80000002), clWindow = static_cast<TColor>(0x80000005),
    clWindowText = static_cast<TColor>(0x80000008), clBtnFace = static_cast<TColor>(0x8000000F),
    clHighlight = static_cast<TColor>(0x8000000D), clHighlightText = static_cast<TColor>(0x8000000E),
    clBtnShadow = static_cast<TColor>(0x80000010), clGrayText = static_cast<TColor>(0x80000011),
    clBtnText = static_cast<TColor>(0x80000012), clBtnHighlight = static_cast<TColor>(0x80000014),
    clInfoBk = static_cast<TColor>(0x80000018), clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// The face colour of the program's windows ($DEDFDE).
inline constexpr TColor kFaceColor = 0xDEDFDE;

// Turns a colour into red, green and blue; system colours through the palette.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
inline constexpr TColor RGB(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
inline constexpr int GetRValue(TColor c) { return c & 0xFF; }
inline constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

}  // namespace kv
