// The message form, holding the look of the message boxes.
#include "core/forms/Meldung.h"

namespace kv {

TFoMeldung::TFoMeldung(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FoMeldung"));
    Look.TextFontName = QStringLiteral("Arial");
    Look.TextFontPixels = 14;
    Look.TextFontBold = true;
    Look.ButtonFontName = QStringLiteral("Arial");
    Look.ButtonFontPixels = 14;
    Look.ButtonFontBold = false;
}

}  // namespace kv
