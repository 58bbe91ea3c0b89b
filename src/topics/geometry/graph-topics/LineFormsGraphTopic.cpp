// What the 2D graph window asks of the forms of a straight line, by
// GraphMode: the intercept form, the point-slope form and the two-point form.
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/graph-topics/LineFormPanels.h"
#include "topics/geometry/graph-topics/LineFormsFigure.h"

namespace kv {

namespace {

bool IsLineFormMode() {
    return GraphMode == kModeLineSlopeIntercept || GraphMode == kModeLinePointSlope || GraphMode == kModeLineTwoPoint;
}

LineFormOptions OptionsOf(const PointsParameterForm* form) {
    LineFormOptions options;
    if (form) {
        options.points = form->Chb_Punkte->Checked();
        options.coordinates = form->Chb_Koord->Checked();
    }
    options.texts = GraphShowText != 0;
    return options;
}

// The line of the mode's points with its marks and texts; coincident points
// end the redraw.
IllustrationEnd LineFormBlock(Canvas& layer) {
    LineFormFigure figure;
    const PointsParameterForm* form = nullptr;
    if (GraphMode == kModeLineSlopeIntercept) {
        // A lies on the x axis and B on the y axis; the mouse keeps their
        // pickers on the axes, and the coordinates are kept exactly there.
        PointY[1] = 0;
        PointX[2] = 0;
        figure = InterceptFormFigure(PointX[1], PointY[1], PointX[2], PointY[2]);
        form = gInterceptFormPanel;
    } else if (GraphMode == kModeLinePointSlope) {
        const int position = gPointSlopeFormPanel ? gPointSlopeFormPanel->Scr_Steigung->Position() : 100;
        if (gPointSlopeFormPanel) gPointSlopeFormPanel->Label1->SetCaption(SlopeLabelText(position));
        figure = PointSlopeFigure(PointX[1], PointY[1], SlopeOfPosition(position));
        form = gPointSlopeFormPanel;
    } else {
        figure = TwoPointFormFigure(PointX[1], PointY[1], PointX[2], PointY[2]);
        form = gTwoPointFormPanel;
    }
    return PaintLineForm(layer, figure, OptionsOf(form)) ? IllustrationEnd::Continue : IllustrationEnd::EndCall;
}

constexpr GraphTopicParameterForm kLineFormForms[] = {
    OwnParameterForm<InterceptFormPanel, gInterceptFormPanel>(340, "Form273", kModeLineSlopeIntercept),
    OwnParameterForm<PointSlopeFormPanel, gPointSlopeFormPanel>(350, "Form274", kModeLinePointSlope),
    OwnParameterForm<TwoPointFormPanel, gTwoPointFormPanel>(360, "Form275", kModeLineTwoPoint),
};

}  // namespace

namespace {

constexpr std::uint8_t kLineFormModes[] = {kModeLineSlopeIntercept, kModeLinePointSlope, kModeLineTwoPoint};

// The intercept form: A stays on the x axis, B on the y axis.
void InterceptsOnAxes(int k, int, int, QPoint& picker) {
    if (GraphMode != kModeLineSlopeIntercept) return;
    if (k == 1) picker.setY(picker_grid::AxisRow());
    if (k == 2) picker.setX(picker_grid::AxisColumn());
}

}  // namespace

extern const GraphTopicRecord kLineFormsTopic{
    .Name = "Forms of a straight line by GraphMode",
    .Illustration = {.Place = 94, .Runs = IsLineFormMode, .Paint = LineFormBlock},
    .ParameterForms = kLineFormForms,
    .Mouse = {.Place = 300, .Modes = kLineFormModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = InterceptsOnAxes},
};
const GraphTopicRegistration kLineFormsTopicRegistration{kLineFormsTopic};

}  // namespace kv
