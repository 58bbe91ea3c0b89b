/*
 * Converts stored colours to plain red, green and blue and to and from QColor, looking up negative
 * system colours in the current palette on each call.
 */
#include "platform/gfx/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace kv {

TColor ColorToRGB(TColor color) {
    // The mask also catches the large positive values: clNone (0x1FFFFFFF) comes out as white and
    // clDefault (0x20000000) as black.
    if (color >= 0) return color & 0xFFFFFF;
    const int index = color & 0xFF;
    QPalette palette = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    QColor c;
    switch (index) {
    case 0x05: c = palette.color(QPalette::Base); break;            // window background
    case 0x08: c = palette.color(QPalette::Text); break;            // window text
    case 0x0D: c = palette.color(QPalette::Highlight); break;
    case 0x0E: c = palette.color(QPalette::HighlightedText); break;
    case 0x0F: return kFaceColor;                                  // button face
    case 0x10: c = palette.color(QPalette::Dark); break;
    case 0x11: c = palette.color(QPalette::Disabled, QPalette::Text); break;
    case 0x12: c = palette.color(QPalette::ButtonText); break;
    case 0x14: c = palette.color(QPalette::Light); break;
    case 0x18: c = palette.color(QPalette::ToolTipBase); break;
    // System colours without a case, such as clScrollBar (index 0), take the window colour.
    default: c = palette.color(QPalette::Window); break;
    }
    return RGB(c.red(), c.green(), c.blue());
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) {
    // Colours held in another model, such as HSV, become RGB first; alpha is dropped.
    const QColor c = color.toRgb();
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace kv
