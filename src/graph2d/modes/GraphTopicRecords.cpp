// What the 2D graph window asks of its own topics: the function plotting
// form, the interactive topics by GraphMode, the topics a switch of
// GraphState opens and the running point's simulation control.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "core/forms/FormHelpers.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/TopicPresets.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/modes/Unit1.h"
#include "graph2d/modes/Unit245.h"
#include "graph2d/modes/Unit246.h"
#include "graph2d/modes/Unit271.h"
#include "graph2d/modes/Unit296.h"
#include "graph2d/modes/Unit250.h"
#include "graph2d/mouse/MouseState.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"
#include "objects2d/dialogs/Unit249.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Menus.h"

namespace kv {

using namespace captions;

namespace {

// Adds the bare file name in brackets, without its folder: with the prefix "Construction with
// objects" and the file "work/house.dat" the result is "Construction with objects [house.dat]".
// With no file name the prefix is returned unchanged, so no empty brackets appear.
QString ObjectFileCaption(const QString& prefix) {
    if (ObjectFileName.isEmpty()) return prefix;
    return prefix + QStringLiteral(" [") + QFileInfo(ObjectFileName).fileName() + QStringLiteral("]");
}

// Exactly one line puts the formula itself into the caption. Zero lines take the same branch as
// two or more and give the general text, so Line(0) is read only when it exists.
void FunctionsICaption(QString& caption) {
    if (Form1)
        caption = LineCount() == 1 ? QStringLiteral("Representation of functions f(x) = ") + Line(0)
                                   : QStringLiteral("Representation of different functions");
}

// A null string means the mode has no caption of its own, and the text set so far stays. The test
// is isNull, not isEmpty, so an empty but non-null string would still replace the caption.
void ModeCaption(QString& caption) {
    if (const QString mode = TopicModeCaption(GraphMode); !mode.isNull()) caption = mode;
}

void AuxConstructionCaption(QString& caption) {
    if (AuxConstructionMode)
        caption = ObjectFileCaption(QStringLiteral("Construction with objects and auxiliary lines"));
}

// Caption place 80 follows place 70 of AuxConstructionCaption, so with both switches set this text
// replaces the longer one.
void ObjectConstructionCaption(QString& caption) {
    if (ObjectConstructionMode) caption = ObjectFileCaption(QStringLiteral("Construction with objects"));
}

void LinearCombinationCaption(QString& caption) {
    if (LinearCombinationMode) caption = QStringLiteral("Vectorial linear combination");
}

void LinesAndVectorsCaption(QString& caption) {
    if (LinesAndVectorsMode) caption = QStringLiteral("Straight lines and vectors");
}

void TangentCotangentCaption(QString& caption) {
    if (TangentCotangentMode) caption = QStringLiteral("Tangent - Cotangent graphically");
}

void LineSlopeCaption(QString& caption) {
    if (LineSlopeMode) caption = QStringLiteral("Slope of a straight line");
}

// Needs PickersEnabled together with the mode. Without it the caption passes through unchanged,
// even though FiguresGraphicallyStartingPoints still sets the corners for the same mode.
void FiguresGraphicallyCaption(QString& caption) {
    if (PickersEnabled && GraphMode == kModeTriangleGraphically) caption = QStringLiteral("Triangle");
    if (PickersEnabled && GraphMode == kModeQuadrilateralGraphically) caption = QStringLiteral("General quadrilateral");
}

// Registered at two caption places, 430 and 660. Running it twice is harmless because it assigns a
// fixed text, and the second run restores that text if a rule in between, such as the section
// captions at 490 and 500, has replaced it.
void CircleTangentsCaption(QString& caption) {
    if (GraphMode == kModeCircleTangents) caption = QStringLiteral("Circles - Tangents");
}

void ConeSectionCaption(QString& caption) {
    if (ConicSectionMode) caption = QStringLiteral("Representation of section Plane - Cone");
}

void PyramidSectionCaption(QString& caption) {
    if (PyramidSectionMode) caption = QStringLiteral("Representation of section Plane - Pyramid");
}

void SineCosineCaption(QString& caption) {
    if (SineCosineMode) caption = QStringLiteral("Sine - Cosine");
}

// The fixed ranges of the topics that plot on a number axis of their own.
void ModeView(ViewPresetStage stage, const ViewPresetForms&) {
    // These modes get their range at creation and no other one on reset; kModeComplexRoots below
    // is the exception. The modes exclude one another, so at most one call is made.
    if (stage == ViewPresetStage::Creation) {
        if (GraphMode == kModeInterest) SetViewRange(0, 20, -8, 12);
        // The 10.0 forces floating-point division: the lower bound is about -3.33, where 10 / 3 in
        // integers would give -3.
        if (GraphMode == kModeLogisticEquationI) SetViewRange(-0.5, 1.5, -10.0 / 3, 5);
        // Here integer division would turn -2 / 3 into 0 and put the lower bound on the axis
        // itself instead of at about -0.67.
        if (GraphMode == kModeLogisticEquationII) SetViewRange(0, 200, -2.0 / 3, 1);
        if (GraphMode == kModeSquareRoots || GraphMode == kModeDecimalFraction) SetViewRange(0, 10, -4, 6);
    }
    // Runs at creation and again on reset, so the reset command brings this topic back to its
    // opening view. Both spans are 4 units, from -2 to 2 and from -2.8 to 1.2.
    if (stage != ViewPresetStage::CreationSection && GraphMode == kModeComplexRoots) SetViewRange(-2, 2, -2.8, 1.2);
}

// Kept apart from ModeView so that it can have its own creation place, 190 instead of 100. It does
// nothing on reset, and its record names no reset place.
void AdditionSubtractionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (stage == ViewPresetStage::Creation && GraphMode == kModeAdditionSubtraction) SetViewRange(-10, 10, -7, 3);
}

// The examples loaded at creation: examples 2 to 6 start in one range, and
// the reset command brings examples 3 to 6 back to it.
void ObjectConstructionView(ViewPresetStage stage, const ViewPresetForms&) {
    // Goes by ConstructionExample alone and does not ask ObjectConstructionMode. Example 2 passes
    // this test but not the one for reset, and numbers outside 2 to 6 leave the range as it is.
    if (stage == ViewPresetStage::Creation && ConstructionExample >= 2 && ConstructionExample <= 6)
        SetViewRange(-5, 5, -7, 3);
    if (stage == ViewPresetStage::Reset && ConstructionExample >= 3 && ConstructionExample <= 6)
        SetViewRange(-5, 5, -7, 3);
}

// The two stages differ in the vertical span: 20 units at creation, from -14 to 6, and 10 on
// reset, from -7 to 3. The horizontal range is the same in both.
void LineSlopeView(ViewPresetStage stage, const ViewPresetForms&) {
    if (!LineSlopeMode) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-10, 10, -7, 3);
}

// The range of the section topics, plotted with the coarser step.
void SectionRange() {
    // Both spans are 14 units, -7 to 7 and -9.8 to 4.2. GraphStepWidth is shared state, and the 3
    // stays in force after this call until other code assigns it.
    SetViewRange(-7, 7, -9.8, 4.2);
    GraphStepWidth = 3;
}

// The section topics take their range once the plot size is known, and again
// on reset.
void ConeSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    // Excluding Creation leaves CreationSection and Reset, the two stages for which the record
    // gives places. Calling SectionRange at both also renews the step width on reset.
    if (ConicSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

void PyramidSectionView(ViewPresetStage stage, const ViewPresetForms&) {
    if (PyramidSectionMode && stage != ViewPresetStage::Creation) SectionRange();
}

// Only at creation: the reset command leaves this topic the default range.
void TangentCotangentView(ViewPresetStage stage, const ViewPresetForms&) {
    // The stage test and the record's Places say the same thing: there is a CreationSectionView
    // place but no ResetView place. To give this topic a range on reset, both have to change.
    if (TangentCotangentMode && stage == ViewPresetStage::CreationSection) SectionRange();
}

// Fills in values only while Form1 exists; otherwise the topics keep what they held on entry.
void ReadFunctionsICurves(CurveTopics& topics) {
    if (!Form1) return;
    topics.SgnLineCurves = true;
    topics.Marks.Form1 = true;
    // The box pointer is tested as well as the form, so a box that does not exist counts as
    // unchecked instead of being dereferenced.
    topics.Marks.PointP1 = Form1->Chb_P1 && Form1->Chb_P1->Checked();
    topics.Marks.PointP2 = Form1->Chb_P2 && Form1->Chb_P2->Checked();
}

// Without Form1 the pen is left as it was. The last parameter is unnamed because this rule does
// not change it.
void FunctionsIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form1) PenFromStyle(canvas, 0, CurveItem(j));
}

// The middle points of the two slanted sides of the trapezoid and the
// parallelogram and the pixel gaps the mouse code keeps between them.
void TrapezoidSteps() {
    // Points 1, 3, 5 and 7 must be set before this call. For the trapezoid, (8, 6) and (14, -6)
    // give point 6 at (11, 0), and (-10, -6) and (-6, 6) give point 2 at (-8, 0). The
    // parallelogram gets (11.5, 0) and (-8.5, 0).
    SetTopicPoint(6, (PointX[5] + PointX[7]) / 2, (PointY[5] + PointY[7]) / 2);
    SetTopicPoint(2, (PointX[1] + PointX[3]) / 2, (PointY[1] + PointY[3]) / 2);
    // Uses the middle points just computed, so it cannot move above them. Dividing by ViewScaleX
    // turns plot units into pixels, and the scale must already be set and not zero. For the
    // trapezoid the differences are 2 here and -3 for PointGapB; for the parallelogram both are
    // 1.5.
    PointGapA = (PointX[2] - PointX[1]) / ViewScaleX;
    PointGapB = (PointX[6] - PointX[7]) / ViewScaleX;
    PointOrderA = 1;
    PointOrderB = 0;
    // The height shared by both figures, whose corners lie at y = -6 and y = 6.
    FigureSizeC = 12;
    ResetFigureDrag();
}

// The points and their number for the topics shown by GraphMode alone.
void ModeStartingPoints() {
    // A mode without a case leaves the points and PointCount as they were. The count is written
    // separately from the list in each case and may be smaller than the list, so it must not be
    // derived from it.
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
            SetTopicPoints({{-8, 0}, {0, 6}, {8, 0}, {0, -6}});
            // The sizes repeat the distances between the points above: 16 from x = -8 to 8 and 12
            // from y = -6 to 6. Changing the points means changing these too.
            FigureSizeA = 16;
            FigureSizeB = 12;
            ResetFigureDrag();
            PointCount = 4;
            break;
        case kModeTrapezoid:
            // Points 2 and 6 are left out here because TrapezoidSteps computes them from their
            // neighbours; together that makes the eight points counted below.
            SetTopicPoint(1, -10, -6);
            SetTopicPoint(3, -6, 6);
            SetTopicPoint(4, 0, 6);
            SetTopicPoint(5, 8, 6);
            SetTopicPoint(7, 14, -6);
            SetTopicPoint(8, 0, -6);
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
            SetTopicPoints({{0, 8}, {0, 5}});
            FigureSizeA = 16;
            FigureSizeB = 8;
            ResetFigureDrag();
            // The same height as the second point, (0, 5). The sector branch below reads it, so it
            // has to be set first.
            WorkVectorY = 5;
            PointCount = 2;
            if (GraphMode == kModeCircleSector) {
                // Two points at height 5 on the circle of radius r about the origin.
                const double r = FigureSizeA / 2 + FigureShiftB;
                // r * sin(acos(h / r)) is half the chord at height h, the same as the square root
                // of r * r - h * h. With FigureSizeA 16 and no shift, r is 8 and w is about 6.24.
                // The height must not exceed r, or acos returns NaN.
                const double w = r * std::sin(std::acos(WorkVectorY / r));
                // Replaces the point (0, 5) set above, which the segment keeps, and the next line
                // adds its mirror image. That is why the sector counts three points and the
                // segment two.
                SetTopicPoint(2, w, 5);
                SetTopicPoint(3, -w, 5);
                PointCount = 3;
            }
            break;
        // Sets the number alone; the coordinates stay as they were before the call.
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
            // Five points are placed but two are counted. The other three still receive
            // coordinates.
            SetTopicPoints({{0, 0}, {5, 2}, {-4, 4}, {-3, -3}, {1, 5}});
            PointCount = 2;
            break;
        case kModeLineIntersection: SetTopicPoints({{0, 0}, {2, 2}, {-4, 4}, {-3, -3}}); PointCount = 4; break;
        case kModeLinePoint: SetTopicPoints({{0, 0}, {2, 2}, {-4, 4}}); PointCount = 3; break;
        case kModePolynomialsII:
            // Six points are placed and four counted, so the last two have positions without being
            // part of PointCount.
            SetTopicPoints({{-9, 4}, {-1, 2}, {2, 0}, {4, -1}, {5, 0}, {8, 0}});
            PointCount = 4;
            break;
        case kModeConicMidpointLine: SetTopicPoints({{0, 5}, {-4, 0}, {-4, -3}, {4, 4}}); PointCount = 4; break;
        case kModeConicMidpoint: SetTopicPoints({{0, 5}, {-4, 0}, {-2, -3}}); PointCount = 3; break;
        case kModeConicAxisParallel: SetTopicPoints({{0, 5}, {-4, 0}, {0, 0}, {2, 2}}); PointCount = 4; break;
        // Lies inside the range that ModeView gives this mode at creation, -0.5 to 1.5 by about
        // -3.33 to 5; a new range there may need a new point here.
        case kModeLogisticEquationI: SetTopicPoints({{0.5, 3.2}}); PointCount = 1; break;
        case kModePlaneMotions: SetTopicPoints({{0, 0}, {2, 2}, {8, 2}, {2, 6}}); PointCount = 4; break;
        case kModeVectorAddition: SetTopicPoints({{-10, -4}, {2, -1.5}, {7, 6}}); PointCount = 3; break;
        case kModeParabolaThreePoints: SetTopicPoints({{6, 6}, {-6, 2}, {9, 2}, {1, 5}, {2, 2}}); PointCount = 5; break;
        case kModeResultant: SetTopicPoints({{3, 9}, {-9, -7}}); PointCount = 2; break;
        default: break;
    }
}

void FiguresGraphicallyStartingPoints() {
    if (GraphMode == kModeTriangleGraphically) {
        SetTopicPoints({{-9, -8}, {4, 4}, {-8, 8}});
        PointCount = 3;
    }
    if (GraphMode == kModeQuadrilateralGraphically) {
        SetTopicPoints({{-14, -6}, {-8, 10}, {4, 6}, {-2, -4}});
        PointCount = 4;
    }
}

void CircleTangentsStartingPoints() {
    if (GraphMode != kModeCircleTangents) return;
    SetTopicPoints({{0, 0}, {8, 0}});
    PointCount = 2;
}

// The point on the function graph whose values are shown; the example
// starts it at 6.37.
void FunctionValuesStartingPoints() {
    // Depends on GraphMode and not on Form1, although it is registered in the record of Form1's
    // topic.
    if (GraphMode != kModeFunctionValues) return;
    if (ExampleRunning) SetTopicPoints({{6.37, 0}});
    else SetTopicPoints({{0, 0}});
    PointCount = 1;
}

// Raises the flag but does not clear it, so without Form1 the value already in topics stands.
void ReadFunctionsIWindow(WindowTopics& topics) {
    if (Form1) topics.OffersFunctionTakeOver = true;
}

void ReadFunctionsILegend(LegendTopics& topics) {
    if (Form1) topics.FunctionsI = Form1->FormulaTexts();
}

// The curves chosen on the sine - cosine side panel, which name the lines of
// the linear scaling dialog, and the circle panel's fill, which decides the
// dialog's brush row.
void ReadSidePanelStyles(StyleTopics& topics) {
    // Form296 is handled in its own block because the return below concerns Form271 alone.
    // Swapping the two parts would lose the circle panel's values whenever Form271 is missing.
    if (Form296) {
        topics.CirclesFilled = Form296->Chb_Fuellen->Checked();
        topics.TwoCirclesChosen = Form296->Rb_Kreis_Kreis->Checked();
    }
    if (!Form271) return;
    topics.SineChosen = Form271->Rb_Sinus->Checked();
    topics.CosineChosen = Form271->Rb_CoSinus->Checked();
    topics.BothChosen = Form271->Rb_Beide->Checked();
}

// The pen samples of the quadrilateral's side panel.
void RedrawQuadrilateralSwatches() {
    // The form test has to come first, since both images belong to Form246. Outside the
    // quadrilateral mode, or without PickersEnabled, the swatches are not repainted.
    if (!Form246 || !PickersEnabled || GraphMode != kModeQuadrilateralGraphically) return;
    PaintPenSwatch(Form246->Image17, 1);
    PaintPenSwatch(Form246->Image18, 2);
}

// The side panels of the triangle and the quadrilateral dragged with the
// mouse: the boxes of the lines whose keys the legend shows.
void ReadFiguresGraphicallyLegend(LegendTopics& topics) {
    // Each panel is read independently of the other. If one does not exist, its field in topics
    // keeps the value it came with.
    if (Form246) topics.MouseQuadrilateralDiagonals = Form246->Chb_Diag->Checked();
    if (!Form245) return;
    const TForm245& panel = *Form245;
    // Seven boxes fill seven entries by position. Reordering them compiles without complaint but
    // changes which line each index stands for.
    topics.MouseTriangleLines = std::array<bool, 7>{panel.Chb_WH->Checked(),     panel.Chb_SH->Checked(),
                                                    panel.Chb_Kreise->Checked(), panel.Chb_Hoehen->Checked(),
                                                    panel.Chb_Mittel->Checked(), panel.Chb_Inkreis->Checked(),
                                                    panel.Chb_Ankreise->Checked()};
}

// The operations window of the construction opens beside the graph.
// The help pages of the graph modes, in four groups: the help command tests
// other topics between them.
using ModePage = std::pair<std::uint8_t, int>;

// Pairs of mode and help page. The mode is stored in eight bits, and the braces reject a constant
// that does not fit at compile time.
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
// The pages do not follow one number sequence: 25300, 25500 and 25600 stand among the 300xx pages.
// Each page therefore has to be listed and cannot be worked out from its neighbour.
// kModeCircleTangents gets its page here, as its own records set no HelpContext.
constexpr ModePage kCircleConicNumberModePages[] = {
    {kModeCircleLinePoint, 30039}, {kModeCircleTangents, 30040}, {kModeCircleCoordinates, 30041},
    {kModeCircleVectorForm, 30042}, {kModeConicMidpoint, 30043}, {kModeConicAxisParallel, 30044},
    {kModeConicMidpointLine, 30045}, {kModeConicSections, 30046}, {kModeComplexRoots, 30047},
    {kModeComplexFormats, 30048}, {kModeAdditionSubtraction, 25300}, {kModeIrrationalNumbers, 30050},
    {kModeSquareRoots, 25500}, {kModeDecimalFraction, 25600},
};
constexpr ModePage kCurveGrowthModePages[] = {
    {kModeBellCurve, 30054}, {kModeVectorialRelation, 30055}, {kModeInterest, 26100},
    {kModeLogisticEquationI, 26200}, {kModeLogisticEquationII, 26300},
};
// These entries ignore PickersEnabled. The quadrilateral also has page 1014 in
// FiguresGraphicallyHelp, which does require it and is registered at the earlier help place 150.
constexpr ModePage kPanelModePages[] = {
    {kModePolynomialsII, 30064}, {kModeVectorAddition, 30065}, {kModeBinomialDistribution, 1020},
    {kModePoissonDistribution, 1021}, {kModeHypergeometricDistribution, 1022}, {kModeNormalDistribution, 1066},
    {kModeTriangleGraphically, 3700}, {kModeQuadrilateralGraphically, 3800},
};

// Searches in order and returns the first match, so a mode entered twice in one table would use
// its first page. The result 0 means that this table has no page for the current mode.
int ModePageOf(std::span<const ModePage> pages) {
    for (const auto& [mode, page] : pages)
        if (GraphMode == mode) return page;
    return 0;
}

// A HelpContext function takes no arguments, so each table needs a small function of its own to
// hand it to ModePageOf.
int CurveFigureLineModesHelp() { return ModePageOf(kCurveFigureLineModePages); }
int CircleConicNumberModesHelp() { return ModePageOf(kCircleConicNumberModePages); }
int CurveGrowthModesHelp() { return ModePageOf(kCurveGrowthModePages); }
int PanelModesHelp() { return ModePageOf(kPanelModePages); }
int FunctionsIHelp() { return Form1 ? 1001 : 0; }
int SineCosineHelp() { return SineCosineMode ? 1015 : 0; }
int FiguresGraphicallyHelp() { return PickersEnabled && GraphMode == kModeQuadrilateralGraphically ? 1014 : 0; }
// This and the next three test GraphStyleIndex, while the captions of the same topics test their
// mode switches. Changing how a topic is recognised means looking at both.
int ObjectConstructionHelp() { return GraphStyleIndex == kStyleObjectConstruction ? 1037 : 0; }
int AuxConstructionHelp() { return GraphStyleIndex == kStyleAuxConstruction ? 1073 : 0; }
int ConeSectionHelp() { return GraphStyleIndex == kStyleConeSection ? 1056 : 0; }
int PyramidSectionHelp() { return GraphStyleIndex == kStylePyramidSection ? 1057 : 0; }
int LinearCombinationHelp() { return LinearCombinationMode ? 1068 : 0; }
int LinesAndVectorsHelp() { return LinesAndVectorsMode ? 6020 : 0; }
int LineSlopeHelp() { return LineSlopeMode ? 30037 : 0; }
int TangentCotangentHelp() { return TangentCotangentMode ? 24200 : 0; }

bool RunningPointControlOpen() {
    return Form250 != nullptr;
}

// The end button is enabled at every stage, but the stop button only while the example runs; any
// other stage disables it. Each button is tested on its own, so one that does not exist does not
// keep the other from being updated.
void ShowRunningPointSimulation(SimulationStage stage) {
    if (!Form250) return;
    if (Form250->Btn_SimEnde) Form250->Btn_SimEnde->SetEnabled(true);
    if (Form250->Btn_SimuStop) Form250->Btn_SimuStop->SetEnabled(stage == SimulationStage::ExampleRuns);
}

void ObjectConstructionShown() {
    if (ObjectConstructionMode) CreateFormIfNeeded(Form249);
}

// The pen swatches of the window's eight functions.
void RedrawFunctionsISwatches() {
    if (!Form1) return;
    // The array turns the separate image members into something a loop can index. Slots count from
    // 1 and the array from 0, so slot 1 paints Image1 and slot 8 paints Image8.
    Image* images[] = {Form1->Image1, Form1->Image2, Form1->Image3, Form1->Image4,
                       Form1->Image5, Form1->Image6, Form1->Image7, Form1->Image8};
    for (std::uint8_t slot = 1; slot <= 8; ++slot) PaintPenSwatch(images[slot - 1], slot);
}

// Assigns in both cases, so the flag goes back to false once Form1 is gone. The window and legend
// readers of this topic write only while the form exists.
void ReadFunctionsIStyles(StyleTopics& topics) {
    topics.FunctionsI = Form1 != nullptr;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kFunctionsILayout{
    &OpenTopicItems<4, Form1, &TForm1::M_Layout1, &TForm1::M_Layout2, &TForm1::M_Layout3, &TForm1::M_Layout4>,
    &RunExampleWithSender<Form1, &TForm1::Beispiel51Click>, 0, u"U1", 8, {}, TopicLayoutRow(1)};
// Most entries depend on Form1 being open, but StartingPoints belongs to kModeFunctionValues and
// tests the mode instead. Designated initialisers must follow the order in which the members are
// declared, so a new entry cannot be put just anywhere.
extern const GraphTopicRecord kFunctionsITopic{
    .Name = "Functions I (Form1)",
    .Places = {.Readers = 80, .Caption = 200, .CurvePen = 140, .StartingPoints = 40, .Help = 10, .Layout = 10,
               .Example = 10},
    .Caption = FunctionsICaption,
    .ReadCurveTopics = ReadFunctionsICurves,
    .CurvePen = FunctionsIPen,
    .StartingPoints = FunctionValuesStartingPoints,
    .ReadWindowTopics = ReadFunctionsIWindow,
    .ReadLegendTopics = ReadFunctionsILegend,
    .ReadStyleTopics = ReadFunctionsIStyles,
    .RedrawStyleSwatches = RedrawFunctionsISwatches,
    .Layout = &kFunctionsILayout,
    .IsColourExample = &IsOpenTopicItem<Form1, &TForm1::Beispiell11, &TForm1::Beispiel21, &TForm1::Beispiel31,
                                      &TForm1::Beispiel41, &TForm1::Beispiel51, &TForm1::Beispiel61>,
    .HelpContext = FunctionsIHelp,
    .ExampleStyleRecord = 0,
};
// The registration is built from the record above it, and objects in one source file are
// initialised from top to bottom. Keep each registration below its record.
const GraphTopicRegistration kFunctionsITopicRegistration{kFunctionsITopic};
// HelpContext covers the first of the four page tables. A record holds one help function at one
// place, so the other three tables have records of their own at 600, 620 and 640.
extern const GraphTopicRecord kInteractiveModesTopic{
    .Name = "Interactive topics by GraphMode",
    .Places = {.Readers = 90, .Caption = 20, .CreationView = 100, .ResetView = 110, .StartingPoints = 10, .Help = 570},
    .Caption = ModeCaption,
    .ViewPreset = ModeView,
    .StartingPoints = ModeStartingPoints,
    .ReadStyleTopics = ReadSidePanelStyles,
    .HelpContext = CurveFigureLineModesHelp,
};
const GraphTopicRegistration kInteractiveModesTopicRegistration{kInteractiveModesTopic};
// The help command asks for the pages of the other graph modes at three
// later places.
extern const GraphTopicRecord kCircleConicNumberModesTopic{
    .Name = "Circle, conic and number topics by GraphMode",
    .Places = {.Readers = 30, .Help = 600},
    .HelpContext = CircleConicNumberModesHelp,
};
const GraphTopicRegistration kCircleConicNumberModesTopicRegistration{kCircleConicNumberModesTopic};
extern const GraphTopicRecord kCurveGrowthModesTopic{
    .Name = "Bell curve, vectorial relation, interest and logistic topics by GraphMode",
    .Places = {.Readers = 60, .Help = 620},
    .HelpContext = CurveGrowthModesHelp,
};
const GraphTopicRegistration kCurveGrowthModesTopicRegistration{kCurveGrowthModesTopic};
extern const GraphTopicRecord kPanelModesTopic{
    .Name = "Polynomials II, vector addition, distribution and figure topics by GraphMode",
    .Places = {.Readers = 140, .Help = 640},
    .HelpContext = PanelModesHelp,
};
const GraphTopicRegistration kPanelModesTopicRegistration{kPanelModesTopic};
extern const GraphTopicRecord kAuxConstructionTopic{
    .Name = "Construction with objects and auxiliary lines",
    .Places = {.Readers = 20, .Caption = 70, .Help = 250},
    .Caption = AuxConstructionCaption,
    .HelpContext = AuxConstructionHelp,
};
const GraphTopicRegistration kAuxConstructionTopicRegistration{kAuxConstructionTopic};
// GraphShown creates the Form249 window once the graph is shown, provided ObjectConstructionMode
// is set. The view rule has places for creation and reset, matching the two stages it tests.
extern const GraphTopicRecord kObjectConstructionTopic{
    .Name = "Construction with objects",
    .Places = {.Readers = 130, .Caption = 80, .CreationView = 80, .ResetView = 120, .Help = 240},
    .Caption = ObjectConstructionCaption,
    .ViewPreset = ObjectConstructionView,
    .GraphShown = ObjectConstructionShown,
    .HelpContext = ObjectConstructionHelp,
};
const GraphTopicRegistration kObjectConstructionTopicRegistration{kObjectConstructionTopic};
extern const GraphTopicRecord kLinearCombinationTopic{
    .Name = "Vectorial linear combination",
    .Places = {.Readers = 110, .Caption = 90, .Help = 490},
    .Caption = LinearCombinationCaption,
    .HelpContext = LinearCombinationHelp,
};
const GraphTopicRegistration kLinearCombinationTopicRegistration{kLinearCombinationTopic};
extern const GraphTopicRecord kLinesAndVectorsTopic{
    .Name = "Straight lines and vectors",
    .Places = {.Readers = 120, .Caption = 100, .Help = 560},
    .Caption = LinesAndVectorsCaption,
    .HelpContext = LinesAndVectorsHelp,
};
const GraphTopicRegistration kLinesAndVectorsTopicRegistration{kLinesAndVectorsTopic};
extern const GraphTopicRecord kTangentCotangentTopic{
    .Name = "Tangent - Cotangent",
    .Places = {.Readers = 180, .Caption = 110, .CreationSectionView = 30, .Help = 590},
    .Caption = TangentCotangentCaption,
    .ViewPreset = TangentCotangentView,
    .HelpContext = TangentCotangentHelp,
};
const GraphTopicRegistration kTangentCotangentTopicRegistration{kTangentCotangentTopic};
// The view rule answers both Creation and Reset, and both have a place here.
extern const GraphTopicRecord kLineSlopeTopic{
    .Name = "Slope of a straight line",
    .Places = {.Readers = 100, .Caption = 120, .CreationView = 170, .ResetView = 90, .Help = 580},
    .Caption = LineSlopeCaption,
    .ViewPreset = LineSlopeView,
    .HelpContext = LineSlopeHelp,
};
const GraphTopicRegistration kLineSlopeTopicRegistration{kLineSlopeTopic};
extern const GraphTopicRecord kFiguresGraphicallyTopic{
    .Name = "Triangle and quadrilateral graphically",
    .Places = {.Readers = 70, .Caption = 410, .StartingPoints = 20, .Help = 150},
    .Caption = FiguresGraphicallyCaption,
    .StartingPoints = FiguresGraphicallyStartingPoints,
    .ReadLegendTopics = ReadFiguresGraphicallyLegend,
    .RedrawStyleSwatches = RedrawQuadrilateralSwatches,
    .HelpContext = FiguresGraphicallyHelp,
};
const GraphTopicRegistration kFiguresGraphicallyTopicRegistration{kFiguresGraphicallyTopic};
extern const GraphTopicRecord kCircleTangentsTopic{
    .Name = "Circles - Tangents",
    .Places = {.Readers = 40, .Caption = 430, .StartingPoints = 30},
    .Caption = CircleTangentsCaption,
    .StartingPoints = CircleTangentsStartingPoints,
};
const GraphTopicRegistration kCircleTangentsTopicRegistration{kCircleTangentsTopic};
// Its caption rule runs a second time at the end of the caption cascade.
extern const GraphTopicRecord kCircleTangentsLateCaptionTopic{
    .Name = "Circles - Tangents, caption at the end",
    .Places = {.Caption = 660},
    .Caption = CircleTangentsCaption,
};
const GraphTopicRegistration kCircleTangentsLateCaptionTopicRegistration{kCircleTangentsLateCaptionTopic};
extern const GraphTopicRecord kConeSectionTopic{
    .Name = "Section Plane - Cone",
    .Places = {.Readers = 50, .Caption = 490, .CreationSectionView = 10, .ResetView = 10, .Help = 380},
    .Caption = ConeSectionCaption,
    .ViewPreset = ConeSectionView,
    .HelpContext = ConeSectionHelp,
};
const GraphTopicRegistration kConeSectionTopicRegistration{kConeSectionTopic};
// Caption and view places lie directly behind those of the cone section, so with both switches set
// the pyramid's caption replaces the cone's. The range is the same for both.
extern const GraphTopicRecord kPyramidSectionTopic{
    .Name = "Section Plane - Pyramid",
    .Places = {.Readers = 150, .Caption = 500, .CreationSectionView = 20, .ResetView = 20, .Help = 390},
    .Caption = PyramidSectionCaption,
    .ViewPreset = PyramidSectionView,
    .HelpContext = PyramidSectionHelp,
};
const GraphTopicRegistration kPyramidSectionTopicRegistration{kPyramidSectionTopic};
extern const GraphTopicRecord kSineCosineTopic{
    .Name = "Sine - Cosine",
    .Places = {.Readers = 170, .Caption = 510, .Help = 140},
    .Caption = SineCosineCaption,
    .HelpContext = SineCosineHelp,
};
const GraphTopicRegistration kSineCosineTopicRegistration{kSineCosineTopic};

// A record for the view rule alone; the help page of this mode comes from
// kCircleConicNumberModePages.
extern const GraphTopicRecord kAdditionSubtractionTopic{
    .Name = "Addition - Subtraction (GraphMode)",
    .Places = {.Readers = 10, .CreationView = 190},
    .ViewPreset = AdditionSubtractionView,
};
const GraphTopicRegistration kAdditionSubtractionTopicRegistration{kAdditionSubtractionTopic};

// The simulation control the running-point animation of a function graph
// runs by.
extern const GraphTopicRecord kRunningPointTopic{
    .Name = "Running point (Form250)",
    .Places = {.Readers = 160, .Simulation = 10},
    .SimulationControlOpen = RunningPointControlOpen,
    .ShowSimulation = ShowRunningPointSimulation,
};
// The two functions of this record look up Form250 at each call, so registering it before the form
// exists does no harm.
const GraphTopicRegistration kRunningPointTopicRegistration{kRunningPointTopic};

}  // namespace kv
