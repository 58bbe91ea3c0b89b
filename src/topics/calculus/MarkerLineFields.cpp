/*
 * Transfers the marker lines' settings from the form's controls to the global marker variables,
 * and builds one column of those controls. The reading relies on a fixed order of boxes and edits,
 * which the form must follow when it fills the field arrays.
 */
#include "topics/calculus/MarkerLineFields.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/forms/NumberFieldText.h"
#include "graph2d/state/FunctionMarkers.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "core/forms/TopicFormLayout.h"

namespace kv {

namespace {

// Writes straight into the globals, flag first. If a text is no number, the exception ends the
// whole read, and whatever was stored before it stays.
void ReadMarker(const CheckBox* box, std::uint8_t& on,
                std::initializer_list<std::pair<double*, const MaskEdit*>> values) {
    on = box->Checked() ? 1 : 0;
    if (!on) return;
    for (const auto& [value, edit] : values) *value = MarkerFieldValue(edit);
}

}  // namespace

double MarkerFieldValue(const MaskEdit* edit) { return static_cast<double>(StrToFloat(StripBlanks(edit->Text()))); }

void ReadMarkerLines(const MarkerLineFields& f) {
    ReadMarker(f.Boxes[0], MarkerX1On, {{&MarkerX1, f.Vertical[0]}});
    ReadMarker(f.Boxes[1], MarkerX2On, {{&MarkerX2, f.Vertical[1]}});
    // One box governs both ends of the range, so edits 2 and 3 are read together under a single
    // flag.
    ReadMarker(f.Boxes[2], MarkerRangeXOn, {{&MarkerRangeXFrom, f.Vertical[2]}, {&MarkerRangeXTo, f.Vertical[3]}});
    ReadMarker(f.Boxes[3], MarkerY1On, {{&MarkerY1, f.Horizontal[0]}});
    ReadMarker(f.Boxes[4], MarkerY2On, {{&MarkerY2, f.Horizontal[1]}});
    ReadMarker(f.Boxes[5], MarkerRangeYOn, {{&MarkerRangeYFrom, f.Horizontal[2]}, {&MarkerRangeYTo, f.Horizontal[3]}});
}

// The entries of controls.Boxes and controls.Edits are written through unchecked and must all
// point to a member; the caption's entry alone may be null.
void BuildMarkerColumn(QWidget* group, const MarkerColumnPlaces& places, const MarkerColumnNames& names,
                       const MarkerColumnControls& controls, bool faceColour) {
    // These rows fill edits 0 to 2. With a row top of 40 the box spans 40 to 60 and the edit 38 to
    // 60, so their lower edges align.
    for (std::size_t row = 0; row < 3; ++row) {
        const int top = places.RowTops[row];
        CheckBox* box = Make<CheckBox>(group, names.Boxes[row], {places.BoxLeft, top, places.BoxWidth, 20},
                                       QString::fromLatin1(names.BoxCaptions[row]));
        if (faceColour) box->SetColor(kTopicFaceColor);
        *controls.Boxes[row] = box;
        *controls.Edits[row] =
            Make<MaskEdit>(group, names.Edits[row], {places.EditLeft, top - 2, places.EditWidth, 22});
    }
    // Made between the third and the fourth edit, since the order of creation is the Tab order.
    Label* to = Make<Label>(group, names.ToCaptionName, places.ToCaption, QString::fromLatin1(names.ToCaption));
    if (controls.ToCaption) *controls.ToCaption = to;
    *controls.Edits[3] = Make<MaskEdit>(group, names.Edits[3], places.ToEdit);
}

}  // namespace kv
