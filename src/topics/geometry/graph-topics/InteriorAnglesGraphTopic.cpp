// What the 2D graph window asks of the topic "Interior angles of a triangle":
// its figure and its parameter form.
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/InteriorAnglesFigure.h"
#include "topics/geometry/graph-topics/InteriorAnglesPanel.h"

namespace kv {

namespace {

// The triangle with its angles at the parallel; the form's size label
// follows its scroll bar.
IllustrationEnd InteriorAnglesBlock(Canvas& layer) {
    InteriorAnglesOptions options;
    if (gInteriorAnglesPanel) {
        gInteriorAnglesPanel->Label2->SetCaption(gInteriorAnglesPanel->SizeText());
        options = {gInteriorAnglesPanel->Chb_Punkte->Checked(), gInteriorAnglesPanel->Chb_Koord->Checked()};
    }
    PaintInteriorAnglesFigure(layer, options);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kInteriorAnglesForms[] = {
    WithTopicSlider(OwnParameterForm<InteriorAnglesPanel, gInteriorAnglesPanel>(180, "Form262", kModeTriangleAngles)),
};

}  // namespace

namespace {

constexpr std::uint8_t kInteriorAnglesModes[] = {kModeTriangleAngles};

// The apex does not go below the x axis.
void ApexNotBelowAxis(int, int, int Y, QPoint& picker) {
    if (Y > ViewOriginY + GraphTopOffset) picker.setY(picker_grid::AxisRow());
}

}  // namespace

extern const GraphTopicRecord kInteriorAnglesTopic{
    .Name = "Interior angles of a triangle (Form262)",
    .Illustration = {.Place = 17, .Runs = IsInteriorAnglesMode, .Paint = InteriorAnglesBlock},
    .ParameterForms = kInteriorAnglesForms,
    .Mouse = {.Place = 90, .Modes = kInteriorAnglesModes, .RefreshesPickers = true, .Drag = ApexNotBelowAxis},
};
const GraphTopicRegistration kInteriorAnglesTopicRegistration{kInteriorAnglesTopic};

}  // namespace kv
