// Point presets of the interactive topics by topic mode.
#include "graph2d/draw/TopicPresets.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "core/formula/FormulaText.h"
#include "graph2d/mouse/MouseState.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/ViewMapping.h"

namespace kv {

QPoint PresetPixel(double x, double y) {
    return {GuardedPixel(x / ViewScaleX + ViewOriginX), GuardedPixel(ViewOriginY - y / ViewScaleY + 5)};
}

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
    int k = 1;
    for (const auto& [x, y] : points) {
        PointX[k] = x;
        PointY[k] = y;
        ++k;
    }
}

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
    SetPoint(6, (PointX[5] + PointX[7]) / 2, (PointY[5] + PointY[7]) / 2);
    SetPoint(2, (PointX[1] + PointX[3]) / 2, (PointY[1] + PointY[3]) / 2);
    PointGapA = (PointX[2] - PointX[1]) / ViewScaleX;
    PointGapB = (PointX[6] - PointX[7]) / ViewScaleX;
    PointOrderA = 1;
    PointOrderB = 0;
    FigureSizeC = 12;
    ResetFigureDrag();
}

void ApplyModePreset() {
    switch (GraphMode) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7:
            SetPoints({{2, 0}});
            break;
        case 9: case 12:
            SetPoints({{0, 8}});
            break;
        case 11: case 62: case 65:
            SetPoints({{0, 0}});
            break;
        case 13: case 17:
            SetPoints({{-8, 0}, {0, 6}, {8, 0}, {0, -6}});
            FigureSizeA = 16;
            FigureSizeB = 12;
            ResetFigureDrag();
            break;
        case 14:
            SetPoint(1, -10, -6);
            SetPoint(3, -6, 6);
            SetPoint(4, 0, 6);
            SetPoint(5, 8, 6);
            SetPoint(7, 14, -6);
            SetPoint(8, 0, -6);
            TrapezoidSteps();
            break;
        case 15:
            SetPoint(1, -10, -6);
            SetPoint(3, -7, 6);
            SetPoint(4, 0, 6);
            SetPoint(5, 13, 6);
            SetPoint(7, 10, -6);
            SetPoint(8, 0, -6);
            TrapezoidSteps();
            break;
        case 16:
            SetPoints({{-6, 0}, {0, 6}, {12, 0}, {0, -6}});
            FigureSizeA = 16;
            FigureSizeB = 12;
            ResetFigureDrag();
            break;
        case 18: case 19: {
            SetPoints({{0, 8}, {0, 5}});
            FigureSizeA = 16;
            FigureSizeB = 8;
            ResetFigureDrag();
            WorkVectorY = 5;
            if (GraphMode == 19) {
                // Two points at height 5 on the circle of radius r about the origin.
                const double r = FigureSizeA / 2 + FigureShiftB;
                const double w = r * std::sin(std::acos(WorkVectorY / r));
                SetPoint(2, w, 5);
                SetPoint(3, -w, 5);
            }
            break;
        }
        case 20: SetPoints({{5, 5}}); break;
        case 21: SetPoints({{-8, 0}, {-6, 6}, {4, 4}, {-4, -3}}); break;
        case 25: SetPoints({{2, 2}}); break;
        case 26: SetPoints({{-5, 0}, {0, 0}, {5, 0}, {6, 10}}); break;
        case 27: SetPoints({{0, 2}, {2, 5}, {-4, 4}, {-3, -3}}); break;
        case 30: SetPoints({{-2, 0}, {0, 5}}); break;
        case 31: SetPoints({{4, 4}}); break;
        case 32: SetPoints({{-4, 4}, {5, 6}}); break;
        case 33: SetPoints({{4, 8}}); break;
        case 35: SetPoints({{0, 5}, {-4, 0}}); break;
        case 45: SetPoints({{-9, -8}, {4, 4}, {-8, 8}}); break;
        case 46: SetPoints({{-14, -6}, {-8, 10}, {4, 6}, {-2, -4}}); break;
        case 47: SetPoints({{0, 0}, {5, 2}, {-4, 4}, {-3, -3}, {1, 5}}); break;
        case 50: SetPoints({{0, 0}, {2, 2}, {-4, 4}, {-3, -3}}); break;
        case 51: SetPoints({{0, 0}, {2, 2}, {-4, 4}}); break;
        case 58: SetPoints({{-9, 4}, {-1, 2}, {2, 0}, {4, -1}, {5, 0}, {8, 0}}); break;
        case 59: SetPoints({{0, 5}, {-4, 0}, {-4, -3}, {4, 4}}); break;
        case 60: SetPoints({{0, 5}, {-4, 0}, {-2, -3}}); break;
        case 61: SetPoints({{0, 5}, {-4, 0}, {0, 0}, {2, 2}}); break;
        case 63: SetPoints({{0.5, 3.2}}); break;
        case 66: SetPoints({{0, 0}, {8, 0}}); break;
        case 68:
            if (ExampleRunning) SetPoints({{6.37, 0}});
            else SetPoints({{0, 0}});
            break;
        case 69: SetPoints({{0, 0}, {2, 2}, {8, 2}, {2, 6}}); break;
        case 70: SetPoints({{2, 6}, {2, 2}, {10, 2}, {10, 6}}); break;
        case 71:
            if (ExampleRunning)
                SetPoints({{-10, 0}, {6, 0}, {-4, 0}, {2, 0}, {8, 0}, {10, 0}, {-2, 0}, {-4, 0}, {-6, 0}, {-8, 0}});
            else SetPoints({{0, 0}, {2, 0}, {4, 0}, {6, 0}});
            break;
        case 72:
            if (ExampleRunning) SetPoints({{-5, 0}, {5, 0}});
            else SetPoints({{-2, 0}, {3, 0}});
            break;
        case 73: SetPoints({{-10, -4}, {2, -1.5}, {7, 6}}); break;
        case 74: SetPoints({{6, 6}, {-6, 2}, {9, 2}, {1, 5}, {2, 2}}); break;
        case 75: SetPoints({{3, 9}, {-9, -7}}); break;
        default: break;
    }
}

void ApplyModePointCount() {
    switch (GraphMode) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 11: case 12: case 20: case 25:
        case 31: case 33: case 62: case 63: case 65: case 68:
            PointCount = 1;
            break;
        case 18: case 30: case 32: case 35: case 47: case 66: case 72: case 75:
            PointCount = 2;
            break;
        case 8: case 19: case 45: case 51: case 60: case 73:
            PointCount = 3;
            break;
        case 13: case 16: case 17: case 21: case 26: case 27: case 46: case 50: case 58: case 59: case 61:
        case 69: case 70:
            PointCount = 4;
            break;
        case 74: PointCount = 5; break;
        case 14: case 15: PointCount = 8; break;
        case 71: {
            // Two points per piece of the piecewise function; the point arrays
            // hold 20, so at most ten pieces get points.
            const qsizetype lines = GraphFormulaList ? GraphFormulaList->size() : 0;
            PointCount = static_cast<std::uint8_t>(std::min<qsizetype>(2 * lines, kTopicPointCount));
            break;
        }
        default: break;
    }
}

}  // namespace

bool PresetTopicPoints() {
    SetPoints({{0.5, 0}, {-3.5, 1}, {4, 4}, {-4, -3}, {5, 1}});
    ApplyModePreset();
    ApplyModePointCount();
    const int count = std::min<int>(PointCount, kTopicPointCount);
    for (int k = 1; k <= count; ++k) PointPickers[k] = PresetPixel(PointX[k], PointY[k]);
    return PointCount > 0;
}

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
    if (std::isfinite(cosBeta)) FigureAngleBeta = static_cast<double>(ClampedArcCos(cosBeta) * kToDegrees);
    const long double cosGamma = (c * c - a * a - b * b) / (-2 * a * b);
    if (std::isfinite(cosGamma)) FigureAngleGamma = static_cast<double>(ClampedArcCos(cosGamma) * kToDegrees);
    TriangleFillPoints[0] = PresetPixel(PickerX1, PickerY1);
    TriangleFillPoints[1] = PresetPixel(PickerX2, PickerY2);
    TriangleFillPoints[2] = PresetPixel(PickerX3, PickerY3);
    LinePickerCount = 3;
}

}  // namespace kv
