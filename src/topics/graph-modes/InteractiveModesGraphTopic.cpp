// What the 2D graph window asks of the topic Interactive topics by GraphMode.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "topics/graph-modes/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

// Serves the topics told apart by the value of GraphMode: caption, fixed view range, starting
// points and help page depend on that shared value. The starting points go into the shared point
// arrays together with PointCount, and for some figures also sizes and drag state. Trapezoid and
// parallelogram need their corners placed first, because a helper derives the side midpoints from
// them. Apart from this, the open side panels are read into the style topics. The record at the
// end hands these functions to the graph window.
void ModeCaption(QString& caption) {
    // A null text leaves the caption as it came in. The test is isNull, not isEmpty, so an empty
    // but non-null text would still replace it.
    if (const QString mode = TopicModeCaption(GraphMode); !mode.isNull()) caption = mode;
}

// The fixed ranges of the topics that plot on a number axis of their own.
void ModeView(ViewPresetStage stage, const ViewPresetForms&) {
    // These four ranges split the height 2 to 3 below and above the x axis, for example -8 to 12.
    // The literals 10.0 and 2.0 matter: integer division would turn -10 / 3 into -3 and -2 / 3
    // into 0.
    if (stage == ViewPresetStage::Creation) {
        if (GraphMode == kModeInterest) SetViewRange(0, 20, -8, 12);
        if (GraphMode == kModeLogisticEquationI) SetViewRange(-0.5, 1.5, -10.0 / 3, 5);
        if (GraphMode == kModeLogisticEquationII) SetViewRange(0, 200, -2.0 / 3, 1);
        if (GraphMode == kModeSquareRoots || GraphMode == kModeDecimalFraction) SetViewRange(0, 10, -4, 6);
    }
    // Complex roots is the one mode here that also gets its range back on reset; the ranges above
    // are set at Creation only.
    if (stage != ViewPresetStage::CreationSection && GraphMode == kModeComplexRoots) SetViewRange(-2, 2, -2.8, 1.2);
}

// The middle points of the two slanted sides of the trapezoid and the
// parallelogram and the pixel gaps the mouse code keeps between them.
void TrapezoidSteps() {
    // Points 1, 3, 5 and 7 must be set before this call. The trapezoid's corners (8, 6) and (14,
    // -6) give point 6 = (11, 0), and (-10, -6) and (-6, 6) give point 2 = (-8, 0).
    SetTopicPoint(6, (PointX[5] + PointX[7]) / 2, (PointY[5] + PointY[7]) / 2);
    SetTopicPoint(2, (PointX[1] + PointX[3]) / 2, (PointY[1] + PointY[3]) / 2);
    // The gaps use the midpoints just computed, so they come after them, and they depend on the
    // view scale at this moment. For the trapezoid the x differences are 2 and -3 units, for the
    // parallelogram 1.5 and 1.5; the sign shows which way the side slants.
    PointGapA = (PointX[2] - PointX[1]) / ViewScaleX;
    PointGapB = (PointX[6] - PointX[7]) / ViewScaleX;
    PointOrderA = 1;
    PointOrderB = 0;
    FigureSizeC = 12;
    ResetFigureDrag();
}

// The points and their number for the topics shown by GraphMode alone.
void ModeStartingPoints() {
    // Each case sets its points and PointCount together. A mode without a case falls to the
    // default and leaves both as they are.
    switch (GraphMode) {
        case kModeThales: case kModePythagoras: case kModeArbelos: case kModeHeightFormula: case kModeEuclid:
        case kModeArchimedeanCircles: case kModeLuneOfHippocrates:
            SetTopicPoints({{2, 0}});
            PointCount = 1;
            break;
        case kModeTriangleAngles: case kModeAnglesAndParallels:
            SetTopicPoints({{0, 8}});
            PointCount = 1;
            break;
        case kModePolygons: case kModeCircleCoordinates: case kModeStarCurves:
            SetTopicPoints({{0, 0}});
            PointCount = 1;
            break;
        case kModeEllipse: case kModeRectangle:
            // The sizes match the points: 16 is the distance from x = -8 to 8, and 12 that from y
            // = -6 to 6. Change them together.
            SetTopicPoints({{-8, 0}, {0, 6}, {8, 0}, {0, -6}});
            FigureSizeA = 16;
            FigureSizeB = 12;
            ResetFigureDrag();
            PointCount = 4;
            break;
        case kModeTrapezoid:
            SetTopicPoint(1, -10, -6);
            SetTopicPoint(3, -6, 6);
            SetTopicPoint(4, 0, 6);
            SetTopicPoint(5, 8, 6);
            SetTopicPoint(7, 14, -6);
            SetTopicPoint(8, 0, -6);
            // Runs after the six points above, since it fills in the missing points 2 and 6 from
            // the corners.
            TrapezoidSteps();
            PointCount = 8;
            break;
        case kModeParallelogram:
            SetTopicPoint(1, -10, -6);
            SetTopicPoint(3, -7, 6);
            SetTopicPoint(4, 0, 6);
            SetTopicPoint(5, 13, 6);
            SetTopicPoint(7, 10, -6);
            SetTopicPoint(8, 0, -6);
            TrapezoidSteps();
            PointCount = 8;
            break;
        case kModeDeltoid:
            SetTopicPoints({{-6, 0}, {0, 6}, {12, 0}, {0, -6}});
            FigureSizeA = 16;
            FigureSizeB = 12;
            ResetFigureDrag();
            PointCount = 4;
            break;
        case kModeCircleSegment: case kModeCircleSector:
            // The segment keeps both points. For the sector, point 2 at (0, 5) is only provisional
            // and is overwritten below.
            SetTopicPoints({{0, 8}, {0, 5}});
            FigureSizeA = 16;
            FigureSizeB = 8;
            ResetFigureDrag();
            WorkVectorY = 5;
            PointCount = 2;
            if (GraphMode == kModeCircleSector) {
                // Two points at height 5 on the circle of radius r about the origin.
                const double r = FigureSizeA / 2 + FigureShiftB;
                // This equals sqrt(r * r - 25) at height 5. With r = 8 it is about 6.245, so
                // points 2 and 3 land at (6.245, 5) and (-6.245, 5). r must be at least 5, or acos
                // gets an argument above 1 and returns NaN.
                const double w = r * std::sin(std::acos(WorkVectorY / r));
                SetTopicPoint(2, w, 5);
                SetTopicPoint(3, -w, 5);
                PointCount = 3;
            }
            break;
        // Only the count is set here; no coordinates are given to the three points.
        case kModeSoddyCircles: PointCount = 3; break;
        case kModeLinePerpendicularForm: SetTopicPoints({{5, 5}}); PointCount = 1; break;
        case kModeVarignonParallelogram: SetTopicPoints({{-8, 0}, {-6, 6}, {4, 4}, {-4, -3}}); PointCount = 4; break;
        case kModeCircleVectorForm: SetTopicPoints({{2, 2}}); PointCount = 1; break;
        case kModeVectorialRelation: SetTopicPoints({{-5, 0}, {0, 0}, {5, 0}, {6, 10}}); PointCount = 4; break;
        case kModeParabolaLine: SetTopicPoints({{0, 2}, {2, 5}, {-4, 4}, {-3, -3}}); PointCount = 4; break;
        case kModeLineSlopeIntercept: SetTopicPoints({{-2, 0}, {0, 5}}); PointCount = 2; break;
        case kModeLinePointSlope: SetTopicPoints({{4, 4}}); PointCount = 1; break;
        case kModeLineTwoPoint: SetTopicPoints({{-4, 4}, {5, 6}}); PointCount = 2; break;
        case kModeRectangleShearing: SetTopicPoints({{4, 8}}); PointCount = 1; break;
        case kModeConicSections: SetTopicPoints({{0, 5}, {-4, 0}}); PointCount = 2; break;
        case kModeCircleLinePoint:
            SetTopicPoints({{0, 0}, {5, 2}, {-4, 4}, {-3, -3}, {1, 5}});
            PointCount = 2;
            break;
        case kModeLineIntersection: SetTopicPoints({{0, 0}, {2, 2}, {-4, 4}, {-3, -3}}); PointCount = 4; break;
        case kModeLinePoint: SetTopicPoints({{0, 0}, {2, 2}, {-4, 4}}); PointCount = 3; break;
        // PointCount is stored on its own and is not taken from the length of the list: six points
        // are placed here and four counted.
        case kModePolynomialsII:
            SetTopicPoints({{-9, 4}, {-1, 2}, {2, 0}, {4, -1}, {5, 0}, {8, 0}});
            PointCount = 4;
            break;
        case kModeConicMidpointLine: SetTopicPoints({{0, 5}, {-4, 0}, {-4, -3}, {4, 4}}); PointCount = 4; break;
        case kModeConicMidpoint: SetTopicPoints({{0, 5}, {-4, 0}, {-2, -3}}); PointCount = 3; break;
        case kModeConicAxisParallel: SetTopicPoints({{0, 5}, {-4, 0}, {0, 0}, {2, 2}}); PointCount = 4; break;
        // x = 0.5 is the middle of this mode's opening range -0.5 to 1.5.
        case kModeLogisticEquationI: SetTopicPoints({{0.5, 3.2}}); PointCount = 1; break;
        case kModePlaneMotions: SetTopicPoints({{0, 0}, {2, 2}, {8, 2}, {2, 6}}); PointCount = 4; break;
        case kModeVectorAddition: SetTopicPoints({{-10, -4}, {2, -1.5}, {7, 6}}); PointCount = 3; break;
        case kModeParabolaThreePoints: SetTopicPoints({{6, 6}, {-6, 2}, {9, 2}, {1, 5}, {2, 2}}); PointCount = 5; break;
        case kModeResultant: SetTopicPoints({{3, 9}, {-9, -7}}); PointCount = 2; break;
        default: break;
    }
}

// The curves chosen on the sine - cosine side panel, which name the lines of
// the linear scaling dialog, and the circle panel's fill, which decides the
// dialog's brush row.
void ReadSidePanelStyles(StyleTopics& topics) {
    // Either panel may be closed. Its fields in topics then keep the values they came with.
    if (Form296) {
        topics.CirclesFilled = Form296->Chb_Fuellen->Checked();
        topics.TwoCirclesChosen = Form296->Rb_Kreis_Kreis->Checked();
    }
    // Everything below this return needs Form271, so a read from another panel belongs above it.
    if (!Form271) return;
    topics.SineChosen = Form271->Rb_Sinus->Checked();
    topics.CosineChosen = Form271->Rb_CoSinus->Checked();
    topics.BothChosen = Form271->Rb_Beide->Checked();
}

// Pairs a GraphMode with its help page. The pages are not consecutive, as 30005 has no row, so a
// page can't be computed from a row's position.
constexpr ModePage kCurveFigureLineModePages[] = {
    {kModeCycloids, 30001}, {kModeHypocycloid, 30002}, {kModeEpicycloid, 30003}, {kModeStarCurves, 30004},
    {kModeSineCosineParameters, 30006}, {kModeLogarithmicFunction, 30007}, {kModeEllipse, 30008},
    {kModePolygons, 30009}, {kModeRectangle, 30010}, {kModeParallelogram, 30011}, {kModeTrapezoid, 30012},
    {kModeDeltoid, 30013}, {kModeCircleSector, 30014}, {kModeCircleSegment, 30015}, {kModeThales, 30016},
    {kModePythagoras, 30017}, {kModeHeightFormula, 30018}, {kModeEuclid, 30019}, {kModeTriangleAngles, 30020},
    {kModeAnglesAndParallels, 30021}, {kModeCircleAngles, 30022}, {kModeArbelos, 30023},
    {kModeArchimedeanCircles, 30024}, {kModeLuneOfHippocrates, 30025}, {kModeSoddyCircles, 30026},
    {kModeVarignonParallelogram, 30027}, {kModeRectangleShearing, 30028}, {kModeAffineMaps, 30029},
    {kModePlaneMotions, 30030}, {kModeLineSlopeIntercept, 30031}, {kModeLinePointSlope, 30032},
    {kModeLineTwoPoint, 30033}, {kModeLinePerpendicularForm, 30034}, {kModeLineIntersection, 30035},
    {kModeLinePoint, 30036},
};

int CurveFigureLineModesHelp() { return ModePageOf(kCurveFigureLineModePages); }

}  // namespace

extern const GraphTopicRecord kInteractiveModesTopic{
    .Name = "Interactive topics by GraphMode",
    .Places = {.Readers = 90, .Caption = 20, .CreationView = 100, .ResetView = 110, .StartingPoints = 10, .Help = 570},
    .Caption = ModeCaption,
    .ViewPreset = ModeView,
    .StartingPoints = ModeStartingPoints,
    .ReadStyleTopics = ReadSidePanelStyles,
    .HelpContext = CurveFigureLineModesHelp,
};
// Defined after the record on purpose: within one source file, namespace-scope objects are
// initialized in the order of their definition.
const GraphTopicRegistration kInteractiveModesTopicRegistration{kInteractiveModesTopic};

}  // namespace kv
