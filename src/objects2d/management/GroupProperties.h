// The drawing properties that the group properties dialog asks for and the
// group listing then writes into every object of one kind: the values the
// dialog leaves behind, which of its controls a kind shows, the record
// values of its two style boxes, and the writing of the values into a kind.
#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

namespace kv {

// The values of the last group properties dialog; every opening resets
// them to the defaults (ResetGroupProperties).
inline constinit std::int32_t GroupLineColor = 0, GroupFillColor = 0xFF0000, GroupFontColor = 0;
inline constinit std::uint8_t GroupLineStyle = 0, GroupLineWidth = 1, GroupFillPattern = 0, GroupFilled = 0,
                              GroupDiameter = 3, GroupFontSize = 8, GroupFontStyle = 0;
inline QString GroupFontName = QStringLiteral("Arial");
// 1 after the dialog was cancelled; the opener clears it before the opening.
inline constinit std::uint8_t GroupPropsCancelled = 0;
// The kind code the group listing opens the dialog for.
inline QString GroupKind;

// Gives every Group* value above (not GroupPropsCancelled, not GroupKind)
// its default.
void ResetGroupProperties();

// Which controls of the dialog a kind shows.
struct GroupControls {
    bool Line = true;       // line style box and pen colour
    bool FillColour = true; // brush colour and the "Fill" check box
    bool FillPattern = true;
    bool Diameter = false;
    bool Font = false;
    bool Lower = false;     // the fill row is left out: the form is 43 pixels lower
};
GroupControls GroupControlsOf(QStringView kind);

// The pen style and width that an entry (0..4) of the line-style box stores,
// and the brush style that an entry (0..6) of the fill-pattern box stores.
// An index out of range gives the first entry's values.
struct PenChoice {
    std::uint8_t Style;
    std::uint8_t Width;
};
PenChoice PenChoiceOfEntry(int entry);
std::uint8_t FillPatternOfEntry(int entry);

// Writes the Group* values into every record 0..LastIndex of the kind
// (hidden objects too), into the fields the kind's record has. Does
// nothing for a code that is none of the 29 kinds.
void ApplyGroupProperties(QStringView kind);

}  // namespace kv
