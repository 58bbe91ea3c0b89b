// Controls the "Affine maps" window and its composition window build alike:
// the display boxes, "Close" with the help picture, and the number edits'
// handlers.
#pragma once
#include <QString>
#include <initializer_list>
#include <vector>

#include "platform/ui/Controls.h"

namespace kv {

// The caption of a group box stands above its frame: the labels and swatches
// of the "Display" group lie this much below the tops they keep (the filled
// swatch four pixels below the pen sample).
inline constexpr int kDisplayDrop = 14;

// The four boxes of the "Display" group in two columns, 24 pixels apart from
// `top`: "Show auxiliary lines" and "Show point inscription" at the left,
// "Fill" and the contour box (its caption) at `right`; every box but "Fill"
// ticked.
struct AffineDisplayBoxes {
    CheckBox *Hilfslinie = nullptr, *Punkt = nullptr, *Fuell = nullptr, *Kontur = nullptr;
};
AffineDisplayBoxes MakeAffineDisplayBoxes(QWidget* group, int top, int right, const QString& contourCaption);

// The button that closes the window (modal result abort) at `left` of the
// bottom panel, and the help picture right of it.
void MakeCloseAndHelp(QWidget* panel, int left, const QString& caption, BitBtn*& close, Image*& help);

// The items of an examples menu, in order: each a member to set, its name
// and its caption ("-" a separator).
struct AffineMenuRow {
    MenuItem** item;
    const char* name;
    const char* caption;
};
void MakeExampleItems(MenuItem* menu, std::initializer_list<AffineMenuRow> rows);

// A click selects a number edit's text, leaving it aligns it, a key goes to `keyDown`.
void BindAffineNumberEdits(const std::vector<MaskEdit*>& edits, const KeyEvent& keyDown);

}  // namespace kv
