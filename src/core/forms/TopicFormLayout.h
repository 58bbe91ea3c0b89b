// Routines the topic forms share: the layout pass of their creation, enabling
// and showing groups of controls and menu items, the scroll width of result
// list boxes, clearing fields, sorting number texts and transposing a grid.
#pragma once
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;

namespace kv {

class Form;
class Image;
class ListBox;
class MainMenu;
class MenuItem;
class Panel;
class StringGrid;

// The face colour of topic forms (red 222, green 223, blue 222).
inline constexpr std::int32_t kTopicFaceColor = 14606302;

// The frame every small topic window starts with: its help context, key
// preview (for Esc and the window's keys), centred on the screen, a fixed
// border without caption buttons, and the face colour.
void SetUpTopicWindow(Form& form, int helpContext);

// The end of the menu bar that the construction's dialogs and listings
// share: "&Print" with "Copy to clipboard" and "Print window", then "&Help".
void AddPrintAndHelpMenus(MainMenu* menu, MenuItem*& print, MenuItem*& copy, MenuItem*& printWindow,
                          MenuItem*& help);

// A question mark in a dark circle: the help picture of a bottom panel.
void DrawTopicHelpGlyph(Image& image);

// Sizes the window and makes its two panels in the topic face colour: the
// bottom panel keeps its height at the bottom, the top panel fills the client
// area above it (also after the layout pass has grown the window).
void BuildTopicPanels(Form& form, int width, int topHeight, int bottomHeight, Panel*& top, Panel*& bottom);
// Grows the form by Shift + Extra, gives labels, panels, group boxes, radio
// buttons, check boxes and radio groups the face colour and edits and scroll
// bars the flat look, and moves controls down by Shift: with Mode 1 those not
// named in Names, with any other Mode those named (names compare trimmed,
// without case).
void LayoutTopicForm(Form* form, std::uint8_t Mode, int Shift, int Extra, const QStringList& Names);
// Enables or disables controls and menu items whose state differs; a list
// whose first entry is null stands for no list.
void SetControlsEnabled(const std::vector<QWidget*>& Controls, const std::vector<MenuItem*>& Items, bool Enabled);
// Shows or hides the controls, except those whose name begins with "TFor" (any case).
void SetControlsVisible(bool Visible, const std::vector<QWidget*>& Controls);
void SetMenuItemsVisible(bool Visible, const std::vector<MenuItem*>& Items);
// The horizontal scroll extent: the widest item (bold when asked) + 70 + 15
// pixels, 15 for an empty list.
void SetListBoxScrollWidth(bool Bold, const std::vector<ListBox*>& ListBoxes);
// The same with + 60 in place of + 70.
void SetListBoxScrollWidthNarrow(bool Bold, const std::vector<ListBox*>& ListBoxes);
// Empties the labels, edits and masked edits of the form that bear the name
// of one of Fields (exact comparison).
void ClearFields(Form* form, const std::vector<QWidget*>& Fields);
// Sorts the texts ascending by their value (locale conversion, Shell sort);
// a text that is no number throws ConvertError, leaving the list partly sorted.
void SortNumberStrings(QStringList& List);
// Mirrors the data cells at the main diagonal; row 0 and column 0 stay.
void TransposeGrid(StringGrid* Grid);

}  // namespace kv
