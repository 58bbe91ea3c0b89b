// What the 2D graph window asks of the figures of the line in perpendicular
// form, the circle in vector form and the vectorial relation, by GraphMode.
#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/vectors/VectorFigures.h"
#include "topics/vectors/VectorFormPanels.h"

namespace kv {

namespace {

bool IsVectorFigureMode() {
    return GraphMode == kModeLinePerpendicularForm || GraphMode == kModeCircleVectorForm ||
           GraphMode == kModeVectorialRelation;
}

// Without a form the defaults of VectorFigureOptions hold: points on, coordinates off. The texts
// follow the global GraphShowText in either case.
VectorFigureOptions OptionsOf(const PointsParameterForm* form) {
    VectorFigureOptions options;
    if (form) {
        options.points = form->Chb_Punkte->Checked();
        options.coordinates = form->Chb_Koord->Checked();
    }
    options.texts = GraphShowText != 0;
    return options;
}

// Computes the figure afresh from the topic points at every painting and passes it to its painter.
// The last branch takes every remaining mode, so it relies on IsVectorFigureMode having admitted
// only the three.
IllustrationEnd VectorFigureBlock(Canvas& layer) {
    if (GraphMode == kModeLinePerpendicularForm) {
        const PerpendicularFormFigure figure = PerpendicularForm(PointX[1], PointY[1]);
        // Publishes the angle in shared state in radians, negative when P lies below the x axis.
        SegmentAngle = figure.phi;
        PaintPerpendicularForm(layer, figure, OptionsOf(gPerpendicularVectorPanel));
    } else if (GraphMode == kModeCircleVectorForm) {
        // Without the form the figure uses position 60, a radius of 6.0, and angle 0, which puts P
        // to the right of M.
        const int radius = gCircleVectorPanel ? gCircleVectorPanel->Scr_Rad_Vekt->Position() : 60;
        const int angle = gCircleVectorPanel ? gCircleVectorPanel->Scr_Pos->Position() : 0;
        const CircleVectorFigure figure = CircleVectorForm(PointX[1], PointY[1], radius, angle);
        if (gCircleVectorPanel) {
            // The form's captions are set while painting, so they come from the same scroll
            // positions as the figure.
            gCircleVectorPanel->Label1->SetCaption(figure.radiusText);
            gCircleVectorPanel->Label2->SetCaption(figure.angleText);
        }
        PaintCircleVectorForm(layer, figure, OptionsOf(gCircleVectorPanel));
    } else {
        // Five elements let the indices 1 to 4 match the topic points; element 0 stays unused.
        long double x[5] = {}, y[5] = {};
        for (int k = 1; k <= 4; ++k) x[k] = PointX[k], y[k] = PointY[k];
        PaintVectorRelation(layer, VectorRelation(x, y), OptionsOf(gVectorRelationPanel));
    }
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kVectorFigureForms[] = {
    OwnParameterForm<PerpendicularVectorPanel, gPerpendicularVectorPanel>(200, "Form264", kModeLinePerpendicularForm),
    OwnParameterForm<CircleVectorPanel, gCircleVectorPanel>(250, "Form269", kModeCircleVectorForm),
    OwnParameterForm<VectorRelationPanel, gVectorRelationPanel>(300, "Form270", kModeVectorialRelation),
};

}  // namespace

namespace {

// The same three modes as in IsVectorFigureMode. The mouse record takes a list instead of a
// function, so a new figure must be entered in both.
constexpr std::uint8_t kVectorFigureModes[] = {kModeLinePerpendicularForm, kModeCircleVectorForm,
                                               kModeVectorialRelation};

// The vectorial relation: the points A, B and C stay on the x axis.
void RelationPointsOnAxis(int k, int, int, QPoint& picker) {
    // Changes the picker's row through the reference and leaves its column alone, so points 1 to 3
    // slide sideways only. Point 4, the origin O of the figure, is not held. The zero y component
    // in the texts of AT and BT rests on this.
    if (GraphMode == kModeVectorialRelation && k >= 1 && k <= 3) picker.setY(picker_grid::AxisRow());
}

}  // namespace

extern const GraphTopicRecord kVectorFiguresTopic{
    .Name = "Perpendicular form, circle in vector form and vectorial relation by GraphMode",
    .Illustration = {.Place = 25, .Runs = IsVectorFigureMode, .Paint = VectorFigureBlock},
    .ParameterForms = kVectorFigureForms,
    .Mouse = {.Place = 250, .Modes = kVectorFigureModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = RelationPointsOnAxis},
};
const GraphTopicRegistration kVectorFiguresTopicRegistration{kVectorFiguresTopic};

}  // namespace kv
