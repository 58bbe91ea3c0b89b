// What the 2D graph window asks of the topic Circle coordinates: its figure
// and its parameter form.
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/conics/CircleCoordinatesFigure.h"
#include "topics/conics/CircleCoordinatesPanel.h"

namespace kv {

namespace {

// The circle with its point, the radius and angle of the form, whose value
// labels follow every repaint; it lies under the construction objects.
IllustrationEnd CircleCoordinatesBlock(Canvas& layer) {
    CircleCoordinatesOptions options;
    if (gCircleCoordinatesPanel) {
        gCircleCoordinatesPanel->WriteLabels();
        options.Radius = gCircleCoordinatesPanel->Scr_Rad_Vekt->Position();
        options.Degrees = gCircleCoordinatesPanel->Scr_Pos->Position();
        options.Texts = gCircleCoordinatesPanel->Chb_Punkte->Checked();
        options.Coordinates = gCircleCoordinatesPanel->Chb_Koord->Checked();
    }
    PaintCircleCoordinates(layer, options);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kCircleCoordinatesForms[] = {
    OwnParameterForm<CircleCoordinatesPanel, gCircleCoordinatesPanel>(260, "Form311", kModeCircleCoordinates),
};

}  // namespace

extern const GraphTopicRecord kCircleCoordinatesTopic{
    .Name = "Circle coordinates (Form311)",
    .Illustration = {.Place = 64, .Runs = IsCircleCoordinatesMode, .Paint = CircleCoordinatesBlock},
    .ParameterForms = kCircleCoordinatesForms,
};
const GraphTopicRegistration kCircleCoordinatesTopicRegistration{kCircleCoordinatesTopic};

}  // namespace kv
