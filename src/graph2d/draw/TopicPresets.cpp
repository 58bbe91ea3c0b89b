// Point presets of the interactive topics by topic mode.
#include "graph2d/draw/TopicPresets.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "core/formula/FormulaText.h"
#include "graph2d/mouse/MouseState.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/ViewMapping.h"

namespace kv {

// Gives the interactive topics their starting points, both as world coordinates and as the pixel
// positions of the pickers. PresetTopicPoints writes a default set, lets ApplyModePreset overwrite
// it for the current GraphMode, takes the number of points from ApplyModePointCount and only then
// converts that many to pixels. Two further functions do the same for the section line and for a
// triangle given by its three pickers. All pixels come from PresetPixel, so the view's origin and
// scales must be final before a preset is applied; a later change of view leaves these pixels
// outdated.
QPoint PresetPixel(double x, double y) {
    return {GuardedPixel(x / ViewScaleX + ViewOriginX), GuardedPixel(ViewOriginY - y / ViewScaleY + 5)};
}

// The two points lie on y = -0.25x + 0.125, which reaches height 0.5 at x = -1.5, so the starting
// line cuts the base of the section triangle between -3 and -1.
void PresetSectionLinePickers() {
    PickerX1 = 0.5;
    PickerY1 = 0;
    PickerX2 = -3.5;
    PickerY2 = 1;
    LinePickers[1] = PresetPixel(PickerX1, PickerY1);
    LinePickers[2] = PresetPixel(PickerX2, PickerY2);
    LinePickerCount = 2;
}

namespace {

// Sets P1, P2, ... from the given points.
void SetPoints(std::initializer_list<std::pair<double, double>> points) {
    // Points are counted from 1, and entry 0 is not touched. Points after the end of the list keep
    // what they held, which is how a short preset leaves the rest of the default set in place.
    int k = 1;
    for (const auto& [x, y] : points) {
        PointX[k] = x;
        PointY[k] = y;
        ++k;
    }
}

// Writes world coordinates only; the matching pixel is set at the end of PresetTopicPoints, and
// only if k is within PointCount.
void SetPoint(int k, double x, double y) {
    PointX[k] = x;
    PointY[k] = y;
}

void ResetFigureDrag() {
    FigureShiftA = FigureShiftB = MouseFigureA = MouseFigureB = 0;
}

// Modes 14 and 15: the middle points of the two slanted sides and the pixel
// gaps the mouse code keeps between them.
void TrapezoidSteps() {
    // Needs points 1, 3, 5 and 7 in place. For the trapezoid the middle points become (11, 0) on
    // the right and (-8, 0) on the left.
    SetPoint(6, (PointX[5] + PointX[7]) / 2, (PointY[5] + PointY[7]) / 2);
    SetPoint(2, (PointX[1] + PointX[3]) / 2, (PointY[1] + PointY[3]) / 2);
    // The gaps are signed: the trapezoid gets 2 / ViewScaleX on the left and -3 / ViewScaleX on
    // the right, while the parallelogram gets 1.5 / ViewScaleX for both.
    PointGapA = (PointX[2] - PointX[1]) / ViewScaleX;
    PointGapB = (PointX[6] - PointX[7]) / ViewScaleX;
    PointOrderA = 1;
    PointOrderB = 0;
    FigureSizeC = 12;
    ResetFigureDrag();
}

// Runs after the default set is written, so a mode without a case, such as kModeSoddyCircles,
// starts from the defaults. A case may set more points than the mode's count: kModeCircleLinePoint
// places five, of which two get pickers here.
void ApplyModePreset() {
    switch (GraphMode) {
        case kModeThales: case kModePythagoras: case kModeArbelos: case kModeHeightFormula: case kModeEuclid:
        case kModeArchimedeanCircles: case kModeLuneOfHippocrates:
            SetPoints({{2, 0}});
            break;
        case kModeTriangleAngles: case kModeAnglesAndParallels:
            SetPoints({{0, 8}});
            break;
        case kModePolygons: case kModeCircleCoordinates: case kModeStarCurves:
            SetPoints({{0, 0}});
            break;
        case kModeEllipse: case kModeRectangle:
            SetPoints({{-8, 0}, {0, 6}, {8, 0}, {0, -6}});
            FigureSizeA = 16;
            FigureSizeB = 12;
            ResetFigureDrag();
            break;
        case kModeTrapezoid:
            SetPoint(1, -10, -6);
            SetPoint(3, -6, 6);
            SetPoint(4, 0, 6);
            SetPoint(5, 8, 6);
            SetPoint(7, 14, -6);
            SetPoint(8, 0, -6);
            TrapezoidSteps();
            break;
        case kModeParallelogram:
            SetPoint(1, -10, -6);
            SetPoint(3, -7, 6);
            SetPoint(4, 0, 6);
            SetPoint(5, 13, 6);
            SetPoint(7, 10, -6);
            SetPoint(8, 0, -6);
            TrapezoidSteps();
            break;
        case kModeDeltoid:
            SetPoints({{-6, 0}, {0, 6}, {12, 0}, {0, -6}});
            FigureSizeA = 16;
            FigureSizeB = 12;
            ResetFigureDrag();
            break;
        case kModeCircleSegment: case kModeCircleSector: {
            SetPoints({{0, 8}, {0, 5}});
            FigureSizeA = 16;
            FigureSizeB = 8;
            // Must come before the radius is computed below, which adds FigureShiftB; a shift left
            // over from an earlier drag would move the two sector points.
            ResetFigureDrag();
            WorkVectorY = 5;
            if (GraphMode == kModeCircleSector) {
                // Two points at height 5 on the circle of radius r about the origin.
                const double r = FigureSizeA / 2 + FigureShiftB;
                // With a size of 16 and no shift r is 8, and w is 8 * sin(acos(5 / 8)), the square
                // root of 64 - 25, about 6.24. The cosine needs WorkVectorY to be no larger than
                // r.
                const double w = r * std::sin(std::acos(WorkVectorY / r));
                // Replaces the (0, 5) set above, which stays in place only for the segment.
                SetPoint(2, w, 5);
                SetPoint(3, -w, 5);
            }
            break;
        }
        case kModeLinePerpendicularForm: SetPoints({{5, 5}}); break;
        case kModeVarignonParallelogram: SetPoints({{-8, 0}, {-6, 6}, {4, 4}, {-4, -3}}); break;
        case kModeCircleVectorForm: SetPoints({{2, 2}}); break;
        case kModeVectorialRelation: SetPoints({{-5, 0}, {0, 0}, {5, 0}, {6, 10}}); break;
        case kModeParabolaLine: SetPoints({{0, 2}, {2, 5}, {-4, 4}, {-3, -3}}); break;
        case kModeLineSlopeIntercept: SetPoints({{-2, 0}, {0, 5}}); break;
        case kModeLinePointSlope: SetPoints({{4, 4}}); break;
        case kModeLineTwoPoint: SetPoints({{-4, 4}, {5, 6}}); break;
        case kModeRectangleShearing: SetPoints({{4, 8}}); break;
        case kModeConicSections: SetPoints({{0, 5}, {-4, 0}}); break;
        case kModeTriangleGraphically: SetPoints({{-9, -8}, {4, 4}, {-8, 8}}); break;
        case kModeQuadrilateralGraphically: SetPoints({{-14, -6}, {-8, 10}, {4, 6}, {-2, -4}}); break;
        case kModeCircleLinePoint: SetPoints({{0, 0}, {5, 2}, {-4, 4}, {-3, -3}, {1, 5}}); break;
        case kModeLineIntersection: SetPoints({{0, 0}, {2, 2}, {-4, 4}, {-3, -3}}); break;
        case kModeLinePoint: SetPoints({{0, 0}, {2, 2}, {-4, 4}}); break;
        case kModePolynomialsII: SetPoints({{-9, 4}, {-1, 2}, {2, 0}, {4, -1}, {5, 0}, {8, 0}}); break;
        case kModeConicMidpointLine: SetPoints({{0, 5}, {-4, 0}, {-4, -3}, {4, 4}}); break;
        case kModeConicMidpoint: SetPoints({{0, 5}, {-4, 0}, {-2, -3}}); break;
        case kModeConicAxisParallel: SetPoints({{0, 5}, {-4, 0}, {0, 0}, {2, 2}}); break;
        case kModeLogisticEquationI: SetPoints({{0.5, 3.2}}); break;
        case kModeCircleTangents: SetPoints({{0, 0}, {8, 0}}); break;
        case kModeFunctionValues:
            // A running example starts from its own point; the same switch is made for the
            // piecewise functions and the integration.
            if (ExampleRunning) SetPoints({{6.37, 0}});
            else SetPoints({{0, 0}});
            break;
        case kModePlaneMotions: SetPoints({{0, 0}, {2, 2}, {8, 2}, {2, 6}}); break;
        case kModeAffineMaps: SetPoints({{2, 6}, {2, 2}, {10, 2}, {10, 6}}); break;
        case kModePiecewiseFunctions:
            if (ExampleRunning)
                SetPoints({{-10, 0}, {6, 0}, {-4, 0}, {2, 0}, {8, 0}, {10, 0}, {-2, 0}, {-4, 0}, {-6, 0}, {-8, 0}});
            else SetPoints({{0, 0}, {2, 0}, {4, 0}, {6, 0}});
            break;
        case kModeIntegration:
            if (ExampleRunning) SetPoints({{-5, 0}, {5, 0}});
            else SetPoints({{-2, 0}, {3, 0}});
            break;
        case kModeVectorAddition: SetPoints({{-10, -4}, {2, -1.5}, {7, 6}}); break;
        case kModeParabolaThreePoints: SetPoints({{6, 6}, {-6, 2}, {9, 2}, {1, 5}, {2, 2}}); break;
        case kModeResultant: SetPoints({{3, 9}, {-9, -7}}); break;
        default: break;
    }
}

// Decides how many of the points get pickers, apart from how many were given coordinates. A mode
// without a case keeps the PointCount it found, so that value carries over from before.
void ApplyModePointCount() {
    switch (GraphMode) {
        case kModeThales: case kModePythagoras: case kModeArbelos: case kModeHeightFormula: case kModeEuclid:
        case kModeArchimedeanCircles: case kModeLuneOfHippocrates: case kModeTriangleAngles: case kModePolygons:
        case kModeAnglesAndParallels: case kModeLinePerpendicularForm: case kModeCircleVectorForm:
        case kModeLinePointSlope: case kModeRectangleShearing: case kModeCircleCoordinates:
        case kModeLogisticEquationI: case kModeStarCurves: case kModeFunctionValues:
            PointCount = 1;
            break;
        case kModeCircleSegment: case kModeLineSlopeIntercept: case kModeLineTwoPoint: case kModeConicSections:
        case kModeCircleLinePoint: case kModeCircleTangents: case kModeIntegration: case kModeResultant:
            PointCount = 2;
            break;
        case kModeSoddyCircles: case kModeCircleSector: case kModeTriangleGraphically: case kModeLinePoint:
        case kModeConicMidpoint: case kModeVectorAddition:
            PointCount = 3;
            break;
        case kModeEllipse: case kModeDeltoid: case kModeRectangle: case kModeVarignonParallelogram:
        case kModeVectorialRelation: case kModeParabolaLine: case kModeQuadrilateralGraphically:
        case kModeLineIntersection: case kModePolynomialsII: case kModeConicMidpointLine:
        case kModeConicAxisParallel:
        case kModePlaneMotions: case kModeAffineMaps:
            PointCount = 4;
            break;
        case kModeParabolaThreePoints: PointCount = 5; break;
        case kModeTrapezoid: case kModeParallelogram: PointCount = 8; break;
        case kModePiecewiseFunctions: {
            // Two points per piece of the piecewise function; the point arrays
            // hold 20, so at most ten pieces get points.
            const qsizetype lines = GraphFormulaList ? GraphFormulaList->size() : 0;
            // The limit is applied before the cast: 200 lines would ask for 400 points, which a
            // byte would turn into 144. No list counts as no lines and gives 0, so
            // PresetTopicPoints then returns false.
            PointCount = static_cast<std::uint8_t>(std::min<qsizetype>(2 * lines, kTopicPointCount));
            break;
        }
        default: break;
    }
}

}  // namespace

bool PresetTopicPoints() {
    // Written first and for every mode, so that points 1 to 5 never keep coordinates from an
    // earlier topic.
    SetPoints({{0.5, 0}, {-3.5, 1}, {4, 4}, {-4, -3}, {5, 1}});
    ApplyModePreset();
    ApplyModePointCount();
    // PointCount may be one that no case has set, so the loop is bounded by the size of the arrays
    // as well.
    const int count = std::min<int>(PointCount, kTopicPointCount);
    for (int k = 1; k <= count; ++k) PointPickers[k] = PresetPixel(PointX[k], PointY[k]);
    // Tells the caller whether there are points to show; the coordinates have been rewritten in
    // either case.
    return PointCount > 0;
}

// Copies the three picker positions to the corners A, B and C and derives sides, angles and fill
// pixels from them, so the pickers must be set first. Side a lies opposite A, and so on.
void PresetTriangleFromPickers() {
    FigureAX = PickerX1;
    FigureAY = PickerY1;
    FigureBX = PickerX2;
    FigureBY = PickerY2;
    FigureCX = PickerX3;
    FigureCY = PickerY3;
    TriSideA = std::hypot(FigureCX - FigureBX, FigureCY - FigureBY);
    TriSideB = std::hypot(FigureCX - FigureAX, FigureCY - FigureAY);
    TriSideC = std::hypot(FigureBX - FigureAX, FigureBY - FigureAY);
    const long double a = TriSideA, b = TriSideB, c = TriSideC;
    constexpr long double kToDegrees = 180 / std::numbers::pi_v<long double>;
    // A degenerate triangle has no angle; the angles then keep their values.
    const long double cosBeta = (b * b - a * a - c * c) / (-2 * a * c);
    // The law of cosines solved for the angle at B. For A (0, 0), B (4, 0) and C (0, 3) the sides
    // are 5, 3 and 4, so the cosine is (9 - 25 - 16) / -40 = 0.8 and beta about 36.87 degrees. The
    // test fails when B coincides with A or C, because a side of length 0 makes the divisor 0.
    if (std::isfinite(cosBeta)) FigureAngleBeta = static_cast<double>(ClampedArcCos(cosBeta) * kToDegrees);
    const long double cosGamma = (c * c - a * a - b * b) / (-2 * a * b);
    // In the same triangle the cosine is (16 - 25 - 9) / -30 = 0.6, so gamma is about 53.13
    // degrees. The two angles are tested separately: if only A and B coincide, beta keeps its
    // value and gamma is still computed.
    if (std::isfinite(cosGamma)) FigureAngleGamma = static_cast<double>(ClampedArcCos(cosGamma) * kToDegrees);
    // The fill corners are counted from 0, unlike the pickers and points, which start at 1.
    TriangleFillPoints[0] = PresetPixel(PickerX1, PickerY1);
    TriangleFillPoints[1] = PresetPixel(PickerX2, PickerY2);
    TriangleFillPoints[2] = PresetPixel(PickerX3, PickerY3);
    // Only the count is set; the entries of LinePickers are not written here.
    LinePickerCount = 3;
}

}  // namespace kv
