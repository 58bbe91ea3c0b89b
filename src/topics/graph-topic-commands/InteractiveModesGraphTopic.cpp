// What the 2D graph window asks of the topic Interactive topics by GraphMode.
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "topics/calculus/SineCosinePanel.h"
#include "topics/calculus/CircleLinePointPanel.h"
#include "topics/graph-topic-frame/GraphTopicHelpers.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

using namespace captions;

namespace {

// TopicModeCaption answers with a null string for a mode it has no caption for. The caption is
// then left as it came in, so a text set earlier survives. The test is isNull, so an empty but
// non-null answer would still replace it.
void ModeCaption(QString& caption) {
    if (const QString mode = TopicModeCaption(GraphMode); !mode.isNull()) caption = mode;
}

// The fixed ranges of the topics that plot on a number axis of their own.
void ModeView(ViewPresetStage stage, const ViewPresetForms&) {
    // These ranges are set at creation alone; in the other stages the view of these modes is not
    // touched here.
    if (stage == ViewPresetStage::Creation) {
        if (GraphMode == kModeInterest) SetViewRange(0, 20, -8, 12);
        // The bounds are written as -10.0 / 3 and -2.0 / 3 because integer division would cut them
        // to -3 and 0. In each of the creation ranges zero lies 40 percent of the way up: here
        // 3.33 of 8.33, for kModeInterest 8 of 20.
        if (GraphMode == kModeLogisticEquationI) SetViewRange(-0.5, 1.5, -10.0 / 3, 5);
        if (GraphMode == kModeLogisticEquationII) SetViewRange(0, 200, -2.0 / 3, 1);
        if (GraphMode == kModeSquareRoots || GraphMode == kModeDecimalFraction) SetViewRange(0, 10, -4, 6);
    }
    // Unlike the ranges above, this one is set in each stage but CreationSection, Creation
    // included. It spans 4 units both ways.
    if (stage != ViewPresetStage::CreationSection && GraphMode == kModeComplexRoots) SetViewRange(-2, 2, -2.8, 1.2);
}

// The middle points of the two slanted sides of the trapezoid and the
// parallelogram and the pixel gaps the mouse code keeps between them.
void TrapezoidSteps() {
    // Reads points 1, 3, 5 and 7, so the caller must place these corners first. For the trapezoid,
    // 5 at (8, 6) and 7 at (14, -6) give point 6 at (11, 0), while 1 at (-10, -6) and 3 at (-6, 6)
    // give point 2 at (-8, 0).
    SetTopicPoint(6, (PointX[5] + PointX[7]) / 2, (PointY[5] + PointY[7]) / 2);
    SetTopicPoint(2, (PointX[1] + PointX[3]) / 2, (PointY[1] + PointY[3]) / 2);
    // Dividing by ViewScaleX, the world units per pixel column, turns the distance into pixels, so
    // the gaps hold for the scale in force at this call. The sign is kept: in the trapezoid the
    // left gap is 2 / ViewScaleX and the right one -3 / ViewScaleX, in the parallelogram both are
    // 1.5 / ViewScaleX.
    PointGapA = (PointX[2] - PointX[1]) / ViewScaleX;
    PointGapB = (PointX[6] - PointX[7]) / ViewScaleX;
    PointOrderA = 1;
    PointOrderB = 0;
    // The height of both figures, whose parallel sides start at y = -6 and y = 6. Starting corners
    // at other heights need another value here.
    FigureSizeC = 12;
    ResetFigureDrag();
}

// The points and their number for the topics shown by GraphMode alone.
void ModeStartingPoints() {
    // Each case stores the coordinates and sets PointCount to go with them. Point numbers start at
    // 1, as the single SetTopicPoint calls show.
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
        // The points are the middles of the four sides, or the ends of the ellipse's axes, in the
        // order left, top, right, bottom. FigureSizeA and FigureSizeB repeat the full extents they
        // span, -8 to 8 and -6 to 6, and must change together with them.
        case kModeEllipse: case kModeRectangle:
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
        // FigureSizeA is the diameter here: 16 puts the first point, (0, 8), on the circle about
        // the origin. WorkVectorY repeats the height of the second point, (0, 5), and the sector's
        // calculation below reads it.
        case kModeCircleSegment: case kModeCircleSector:
            SetTopicPoints({{0, 8}, {0, 5}});
            FigureSizeA = 16;
            FigureSizeB = 8;
            ResetFigureDrag();
            WorkVectorY = 5;
            PointCount = 2;
            if (GraphMode == kModeCircleSector) {
                // Two points at height 5 on the circle of radius r about the origin.
                const double r = FigureSizeA / 2 + FigureShiftB;
                // Half the chord at height WorkVectorY, equal to sqrt(r * r - WorkVectorY *
                // WorkVectorY). With r = 8 and height 5 it is sqrt(39), about 6.245. The height
                // must not exceed r in size, or acos yields NaN. Point 2 then moves from the
                // middle of the chord to its right end, and point 3 becomes the left end.
                const double w = r * std::sin(std::acos(WorkVectorY / r));
                SetTopicPoint(2, w, 5);
                SetTopicPoint(3, -w, 5);
                PointCount = 3;
            }
            break;
        // Sets the number alone; the three points keep whatever coordinates they already have.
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
        // Five positions are stored but just two are counted, so a later rise of PointCount finds
        // the others already placed. kModePolynomialsII does the same with six positions and a
        // count of 4.
        case kModeCircleLinePoint:
            SetTopicPoints({{0, 0}, {5, 2}, {-4, 4}, {-3, -3}, {1, 5}});
            PointCount = 2;
            break;
        case kModeLineIntersection: SetTopicPoints({{0, 0}, {2, 2}, {-4, 4}, {-3, -3}}); PointCount = 4; break;
        case kModeLinePoint: SetTopicPoints({{0, 0}, {2, 2}, {-4, 4}}); PointCount = 3; break;
        case kModePolynomialsII:
            SetTopicPoints({{-9, 4}, {-1, 2}, {2, 0}, {4, -1}, {5, 0}, {8, 0}});
            PointCount = 4;
            break;
        case kModeConicMidpointLine: SetTopicPoints({{0, 5}, {-4, 0}, {-4, -3}, {4, 4}}); PointCount = 4; break;
        case kModeConicMidpoint: SetTopicPoints({{0, 5}, {-4, 0}, {-2, -3}}); PointCount = 3; break;
        case kModeConicAxisParallel: SetTopicPoints({{0, 5}, {-4, 0}, {0, 0}, {2, 2}}); PointCount = 4; break;
        case kModeLogisticEquationI: SetTopicPoints({{0.5, 3.2}}); PointCount = 1; break;
        case kModePlaneMotions: SetTopicPoints({{0, 0}, {2, 2}, {8, 2}, {2, 6}}); PointCount = 4; break;
        case kModeVectorAddition: SetTopicPoints({{-10, -4}, {2, -1.5}, {7, 6}}); PointCount = 3; break;
        case kModeParabolaThreePoints: SetTopicPoints({{6, 6}, {-6, 2}, {9, 2}, {1, 5}, {2, 2}}); PointCount = 5; break;
        case kModeResultant: SetTopicPoints({{3, 9}, {-9, -7}}); PointCount = 2; break;
        // Any other mode keeps the points and the PointCount it finds.
        default: break;
    }
}

// Each mode is paired with its help page by hand, because a page does not follow from a row's
// position: kModeStarCurves has 30004 and the next row 30006. Not each mode with starting points
// has a row here; kModePolynomialsII, for one, is listed in the table of the panel modes.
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
    {kModeLinePoint, 30036}, {kModeParabolaLine, 30000}, {kModeParabolaThreePoints, 30038},
};

int CurveFigureLineModesHelp() { return ModePageOf(kCurveFigureLineModePages); }

}  // namespace

// Declared ahead of its definition because the functions below use the record as the key under
// which the side panel's choice is stored. The extern also gives the const object external
// linkage, which it would not have by default.
extern const GraphTopicRecord kInteractiveModesTopic;

namespace {

// The side panel's chosen curves, which name the lines of the linear dialog.
struct SineCosineChoice {
    // With all three false, SineCosineParametersLineCaptions adds no caption.
    bool Sine = false, Cosine = false, Both = false;
};

bool IsCycloidMode() {
    return GraphMode == kModeCycloids || GraphMode == kModeHypocycloid || GraphMode == kModeEpicycloid;
}

bool CycloidsOffersLines() { return IsCycloidMode(); }

// The one caption function in this file that also answers for the dialog that is not linear. There
// the flag changes nothing but the trailing blank of the cycloid's "Circle".
void CycloidsLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    if (GraphMode == kModeCycloids)
        PutCaption(captions, NthCaption({linear ? u"Circle " : u"Circle", u"Curve "}, item));
    if (GraphMode == kModeHypocycloid || GraphMode == kModeEpicycloid)
        PutCaption(captions, NthCaption({u"Circle 1", u"Circle 2", u"Curve "}, item));
}

// The cycloid's rolling circle takes the object brush; the two circles of the
// hypocycloid and the epicycloid are chosen in the fill chooser.
void CycloidsLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool linear) {
    if (!linear) return;
    // Slot 38 appears in three places that must agree: the slot shown here, the one
    // CycloidsBrushChosen writes and the one kCycloidFills names.
    if (GraphMode == kModeCycloids) {
        dialog.ObjectBrushShown();
        dialog.BrushRowOn();
        dialog.ShowObjectSlot(38);
    }
    // The chooser offers the same two texts, in the same order, that CycloidsFillEntries ties to
    // colour slots. Change both lists together.
    if (GraphMode == kModeHypocycloid || GraphMode == kModeEpicycloid) {
        dialog.BrushRowOn();
        dialog.FillChooser({QStringLiteral("Extern circle"), QStringLiteral("Intern circle")});
    }
}

// Acts on the plain cycloid alone, since the colours of the two-circle modes are tied to their
// slots by CycloidsFillEntries.
void CycloidsBrushChosen(const StyleTopics&, bool, std::int32_t colour) {
    if (GraphMode == kModeCycloids) FillColours[38] = colour;
}

constexpr StyleFillKey kCycloidFills[] = {{"Fill", 38}};
// The key names Fill1 and Fill2 occur again for the epicycloid with other slots, so a key means
// something only together with the mode. CycloidsModeFills therefore hands out one set at a time.
constexpr StyleFillKey kHypocycloidFills[] = {{"Fill1", 39}, {"Fill2", 40}};
constexpr StyleFillKey kEpicycloidFills[] = {{"Fill1", 41}, {"Fill2", 42}};

// The rolling circles' fill colours, in the topic's own section.
std::span<const StyleFillKey> CycloidsModeFills(bool) {
    switch (GraphMode) {
    case kModeCycloids: return kCycloidFills;
    case kModeHypocycloid: return kHypocycloidFills;
    case kModeEpicycloid: return kEpicycloidFills;
    default: return {};
    }
}

// Appends to the list and leaves entries already in it alone. Both modes show the same texts but
// own separate slots, 39 and 40 against 41 and 42, so colouring one figure does not recolour the
// other.
void CycloidsFillEntries(const StyleTopics&, bool, std::vector<ScalingFillEntry>& entries) {
    if (GraphMode == kModeHypocycloid) {
        entries.push_back({QStringLiteral("Extern circle"), 39});
        entries.push_back({QStringLiteral("Intern circle"), 40});
    }
    if (GraphMode == kModeEpicycloid) {
        entries.push_back({QStringLiteral("Extern circle"), 41});
        entries.push_back({QStringLiteral("Intern circle"), 42});
    }
}

bool PlaneMotionsShown(bool linear) { return linear && GraphMode == kModePlaneMotions; }

void PlaneMotionsLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    // Only item 1 is named here; for the other items the captions stay as they are.
    if (PlaneMotionsShown(linear) && item == 1) PutCaption(captions, QStringLiteral("Auxiliary line "));
}

// The colour list of the lines, and the fill of the origin or of the maps.
void PlaneMotionsLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool linear) {
    if (!PlaneMotionsShown(linear)) return;
    dialog.LinesGroupOn();
    dialog.ShowPart(ScalingDialogLayout::Part::ColourList, true);
    dialog.BrushRowOn();
    dialog.FillChooser({QStringLiteral("Origin"), QStringLiteral("Map ")});
}

void PlaneMotionsFillEntries(const StyleTopics&, bool linear, std::vector<ScalingFillEntry>& entries) {
    if (!PlaneMotionsShown(linear)) return;
    // The texts repeat those of the chooser in PlaneMotionsLayout, trailing blank included, and
    // tie them to slots 19 and 24.
    entries.push_back({QStringLiteral("Origin"), 19});
    entries.push_back({QStringLiteral("Map "), 24});
}

bool StarCurvesShown(bool linear) { return linear && GraphMode == kModeStarCurves; }

// Tests the mode alone because a ModeOffersLines function is not told which dialog asks.
// StarCurvesShown adds the linear test for the functions that do get the flag.
bool StarCurvesOffersLines() { return GraphMode == kModeStarCurves; }

// The item number is ignored, so each item asked for gets the same caption.
void StarCurvesLineCaptions(const StyleTopics&, bool linear, int, int, QStringList& captions) {
    if (StarCurvesShown(linear)) PutCaption(captions, QStringLiteral("Star curve "));
}

// The star curve is drawn without line types.
void StarCurvesLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool linear) {
    if (!StarCurvesShown(linear)) return;
    // The caption and its list are hidden as a pair, or a heading would stand over nothing.
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeList, false);
}

bool LogarithmicFunctionOffersLines() { return GraphMode == kModeLogarithmicFunction; }

void LogarithmicFunctionLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    if (linear && GraphMode == kModeLogarithmicFunction)
        PutCaption(captions, NthCaption({u"Logarithmic function "}, item));
}

bool ParabolaModesOffersLines() { return GraphMode == kModeParabolaLine || GraphMode == kModeParabolaThreePoints; }

// Both modes share one pair of names, and the item number, passed to NthCaption, decides between
// them.
void ParabolaModesLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    if (linear && ParabolaModesOffersLines()) PutCaption(captions, NthCaption({u"Function 1 ", u"Function 2 "}, item));
}

bool SineCosineParametersOffersLines() { return GraphMode == kModeSineCosineParameters; }

// The choice is read under kInteractiveModesTopic, not under the record that registers this
// function, because ReadSidePanelStyles stores it there. The two keys must stay the same. A single
// curve is named whatever the item is; for both curves the item picks the name.
void SineCosineParametersLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    if (!linear || GraphMode != kModeSineCosineParameters) return;
    const SineCosineChoice& v = t.Topics.Get<SineCosineChoice>(kInteractiveModesTopic);
    if (v.Sine) PutCaption(captions, QStringLiteral("Sine "));
    if (v.Cosine) PutCaption(captions, QStringLiteral("Cosine "));
    if (v.Both) PutCaption(captions, NthCaption({u"Sine ", u"Cosine "}, item));
}

bool CircleLinePointShown(bool linear) { return linear && GraphMode == kModeCircleLinePoint; }

bool CircleLinePointOffersLines() { return GraphMode == kModeCircleLinePoint; }

// The order of the names is the order of the items, so a new name in the middle would shift those
// after it.
void CircleLinePointModeLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    if (CircleLinePointShown(linear))
        PutCaption(
            captions,
            NthCaption({u"1. circle ", u"2. circle ", u"Straight line ", u"Point/Tangents ", u"Radical axis "}, item));
}

void CircleLinePointModeBrushChosen(const StyleTopics&, bool linear, std::int32_t colour) {
    // Slot 44 is the first circle's, as in the fill entries below; the second circle's colour is
    // not changed here.
    if (CircleLinePointShown(linear)) FillColours[44] = colour;
}

void CircleLinePointModeFillEntries(const StyleTopics&, bool linear, std::vector<ScalingFillEntry>& entries) {
    if (!CircleLinePointShown(linear)) return;
    // The slots run against the order of the circles: the first has 44, the second 43.
    entries.push_back({QStringLiteral("1st circle"), 44});
    entries.push_back({QStringLiteral("2nd circle"), 43});
}

// The curves chosen on the sine - cosine side panel, which name the lines of
// the linear scaling dialog.
void ReadSidePanelStyles(StyleTopics& topics) {
    // Without the panel nothing is stored, and topics stays as it came.
    if (!gSineCosinePanel) return;
    // Put returns a reference to the stored choice, which is filled in place. It is a copy of the
    // buttons' state at this moment, so a later click shows in the captions only after this
    // function has run again.
    SineCosineChoice& v = topics.Topics.Put<SineCosineChoice>(kInteractiveModesTopic);
    v.Sine = gSineCosinePanel->Rb_Sinus->Checked();
    v.Cosine = gSineCosinePanel->Rb_CoSinus->Checked();
    v.Both = gSineCosinePanel->Rb_Beide->Checked();
}

}  // namespace

// Designated initializers must follow the order in which GraphTopicRecord declares its members,
// and a member not named here keeps its default. Each function is bound to its question by this
// record alone; nothing else in this file calls ModeView or ModeStartingPoints.
extern const GraphTopicRecord kInteractiveModesTopic{
    .Name = "Interactive topics by GraphMode",
    .Places = {.Readers = 90, .Caption = 20, .CreationView = 100, .ResetView = 110, .StartingPoints = 10, .Help = 570},
    .Caption = ModeCaption,
    .ViewPreset = ModeView,
    .StartingPoints = ModeStartingPoints,
    .ReadStyleTopics = ReadSidePanelStyles,
    .HelpContext = CurveFigureLineModesHelp,
};
// Constructing this object during static initialisation is what registers the record, so it looks
// unused but must stay. It stands below the record because objects of one file are initialised in
// the order of their definitions.
const GraphTopicRegistration kInteractiveModesTopicRegistration{kInteractiveModesTopic};

// The interactive topics with the style rules of their own, each where the
// scaling settings dialogs test it.
extern const GraphTopicRecord kCycloidModesTopic{
    .Name = "Cycloid, hypocycloid and epicycloid (GraphMode)",
    .StyleSection = {.ModeFills = CycloidsModeFills},
    .Scaling = {.Layout = {170, CycloidsLayout}, .ModeOffersLines = CycloidsOffersLines,
                .LineCaptions = {330, CycloidsLineCaptions}, .ObjectBrushChosen = CycloidsBrushChosen,
                .FillEntries = {30, CycloidsFillEntries}},
};
const GraphTopicRegistration kCycloidModesTopicRegistration{kCycloidModesTopic};

// Sets no ModeOffersLines, unlike the other mode records below and above; PlaneMotionsLayout
// switches the lines group on itself.
extern const GraphTopicRecord kPlaneMotionsModeTopic{
    .Name = "Plane motions (GraphMode)",
    .Scaling = {.Layout = {180, PlaneMotionsLayout}, .LineCaptions = {350, PlaneMotionsLineCaptions},
                .FillEntries = {10, PlaneMotionsFillEntries}},
};
const GraphTopicRegistration kPlaneMotionsModeTopicRegistration{kPlaneMotionsModeTopic};

extern const GraphTopicRecord kStarCurvesModeTopic{
    .Name = "Star curves (GraphMode)",
    .Scaling = {.Layout = {80, StarCurvesLayout}, .ModeOffersLines = StarCurvesOffersLines,
                .LineCaptions = {140, StarCurvesLineCaptions}},
};
const GraphTopicRegistration kStarCurvesModeTopicRegistration{kStarCurvesModeTopic};

extern const GraphTopicRecord kLogarithmicFunctionModeTopic{
    .Name = "Logarithmic function (GraphMode)",
    .Scaling = {.ModeOffersLines = LogarithmicFunctionOffersLines,
                .LineCaptions = {170, LogarithmicFunctionLineCaptions}},
};
const GraphTopicRegistration kLogarithmicFunctionModeTopicRegistration{kLogarithmicFunctionModeTopic};

extern const GraphTopicRecord kParabolaModesTopic{
    .Name = "Parabola - Straight line and parabola through three points (GraphMode)",
    .Scaling = {.ModeOffersLines = ParabolaModesOffersLines, .LineCaptions = {90, ParabolaModesLineCaptions}},
};
const GraphTopicRegistration kParabolaModesTopicRegistration{kParabolaModesTopic};

// Its captions depend on ReadStyleTopics of kInteractiveModesTopic, which supplies the choice they
// read.
extern const GraphTopicRecord kSineCosineParametersModeTopic{
    .Name = "Parameters Sine - Cosine (GraphMode)",
    .Scaling = {.ModeOffersLines = SineCosineParametersOffersLines,
                .LineCaptions = {100, SineCosineParametersLineCaptions}},
};
const GraphTopicRegistration kSineCosineParametersModeTopicRegistration{kSineCosineParametersModeTopic};

// Has no Layout function, so it supplies captions and colours but makes no change to the dialog's
// parts.
extern const GraphTopicRecord kCircleLinePointModeTopic{
    .Name = "Circle - Straight line - Point (GraphMode)",
    .Scaling = {.ModeOffersLines = CircleLinePointOffersLines,
                .LineCaptions = {110, CircleLinePointModeLineCaptions},
                .ObjectBrushChosen = CircleLinePointModeBrushChosen,
                .FillEntries = {40, CircleLinePointModeFillEntries}},
};
const GraphTopicRegistration kCircleLinePointModeTopicRegistration{kCircleLinePointModeTopic};

}  // namespace kv
