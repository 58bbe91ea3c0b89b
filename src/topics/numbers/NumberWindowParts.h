// The parts the number topic windows build alike: the bold face of their
// labels, the two panels of the client area, and the foot row of buttons
// with the help picture.
#pragma once
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/ui/ControlClasses.h"

class QObject;
class QWidget;

namespace kv {

class TopicFrame;

// The font in its bold face.
QFont BoldFont(QFont font);
// A bold copy of `font`, `grow` points (or pixels, for a font sized in
// pixels) larger.
QFont BoldLarger(QFont font, int grow);
// Gives the widget its font in the bold face.
void MakeBold(QWidget* widget);
// A label in the bold face, sized to its caption.
Label* MakeBoldLabel(QWidget* parent, const char* name, QRect bounds, const QString& caption);

// The picture of a key without caption: its symbol centred in 28 x 22
// pixels, navy, in the bold face of `font` at `pointSize` points.
QIcon KeySymbolGlyph(const QString& symbol, const QFont& font, int pointSize);

// Masked whole-number edits: the mask, a click selects the whole text and
// Enter moves on as in the frame's number edits.
void SetUpMaskedNumberEdits(TopicFrame& form, std::initializer_list<MaskEdit*> edits, const QString& mask);

// An item of a menu the window builds: where the window keeps it, its name,
// its caption and its click.
struct MenuEntry {
    MenuItem** Item;
    const char* Name;
    const char16_t* Caption;
    std::function<void(QObject*)> Click = {};
};
// Adds the entries to `parent` in their order, with their clicks bound.
void AddMenuEntries(QObject* parent, const std::vector<MenuEntry>& entries);

// Sizes the client area `width` x `height` and fills it with two panels in
// the topic face colour: the top one (`topName`, without bevel, taking the
// focus where `focusable`) over the bottom one ("Pan_Unten", `bottomHeight`
// high, raised), which is aligned to the bottom before the top one takes the
// rest of the client area.
void BuildWindowPanels(Form& form, int width, int height, int bottomHeight, Panel*& top, Panel*& bottom,
                       bool focusable = true, const char* topName = "Pan_Oben");

// The help picture at the right end of a bottom panel `width` wide: 22 x 22,
// `top` from the panel's top, with the hint "Help" and the help glyph.
Image* BuildHelpPicture(Panel* bottom, const char* name, int width, int top = 13);

// What a close button does when clicked.
enum class CloseClick {
    Frame,         // the frame's close button: a stop request, and closing when idle
    UnlessModal,   // closes a window shown modeless; a modal one ends by the button's cancel result
};

// The foot row of a window: "&Delete" (where Clear is given), "&Calculate"
// (where Calculate is given) and the close button, 100 x 28 each, `Gap`
// apart and centred as a row, then the help picture bound to the window's help.
struct FootRow {
    const char* HelpName = "Image3";
    std::function<void(QObject*)> Calculate = {};
    std::function<void(QObject*)> Clear = {};
    CloseClick Close = CloseClick::Frame;
    const char16_t* CloseCaption = u"Cl&ose";
    int Gap = 16;
    int ButtonTop = 10;
    int HelpTop = 13;
};

struct FootControls {
    Button* Delete = nullptr;
    Button* Calculate = nullptr;
    Button* Close = nullptr;
    Image* Help = nullptr;
};

FootControls BuildFootRow(TopicFrame& form, Panel* bottom, int width, const FootRow& row);

}  // namespace kv
