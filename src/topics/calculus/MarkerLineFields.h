// The "Display" range of the function windows (Functions I and II): six
// boxes for the lines at x1 and x2, the range from x1 to x2 and the same for
// y, with the edits of their values.
#pragma once
#include <QRect>
#include <array>

class QWidget;

namespace kv {

class CheckBox;
class Label;
class MaskEdit;

// The edits of the boxes: x1, x2, then the range's two ends; the same for y.
struct MarkerLineFields {
    std::array<const CheckBox*, 6> Boxes;
    std::array<const MaskEdit*, 4> Vertical;
    std::array<const MaskEdit*, 4> Horizontal;
};

// A number edit's value, blanks removed; a text that is no number throws.
double MarkerFieldValue(const MaskEdit* edit);

// Sets each marker's flag from its box and reads its values only while the
// box is ticked, so that the values of an unticked marker stay as they were.
void ReadMarkerLines(const MarkerLineFields& fields);

// One column of the range, for x or for y: three rows of a box and its
// edit (the line at 1, the line at 2, the range from 1), then the range's
// second edit with its caption "to ..." before it.
struct MarkerColumnPlaces {
    int BoxLeft, BoxWidth, EditLeft, EditWidth;
    std::array<int, 3> RowTops;   // of the boxes; each edit stands 2 points higher
    QRect ToCaption, ToEdit;
};
struct MarkerColumnNames {
    std::array<const char*, 3> Boxes;
    std::array<const char*, 3> BoxCaptions;
    std::array<const char*, 4> Edits;
    const char* ToCaptionName;
    const char* ToCaption;
};
struct MarkerColumnControls {
    std::array<CheckBox**, 3> Boxes;
    std::array<MaskEdit**, 4> Edits;
    Label** ToCaption;   // nullptr: the window keeps no member for it
};
// Makes the column's controls on `group` in the order the Tab key reaches
// them; boxes in the face colour where `faceColour` says so.
void BuildMarkerColumn(QWidget* group, const MarkerColumnPlaces& places, const MarkerColumnNames& names,
                       const MarkerColumnControls& controls, bool faceColour);

}  // namespace kv
