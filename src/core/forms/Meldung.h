// The message form: made at program start right after the main window and
// never shown. It carries the look of the program's message boxes; the
// message box routine draws its boxes in that look.
#pragma once
#include <QString>

#include "platform/ui/Form.h"

namespace kv {

// The look of the catalogue message boxes.
struct MessageLook {
    QString TextFontName;
    int TextFontPixels = 0;
    bool TextFontBold = false;
    QString ButtonFontName;
    int ButtonFontPixels = 0;
    bool ButtonFontBold = false;
};

class TFoMeldung : public Form {
public:
    explicit TFoMeldung(QWidget* parent = nullptr);

    // Arial 14 px bold for the text, Arial 14 px regular for the buttons.
    MessageLook Look;
};

// Exists from the program start on; no catalogue message can be shown before.
inline constinit TFoMeldung* FoMeldung = nullptr;

}  // namespace kv
