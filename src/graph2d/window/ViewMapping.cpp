// World-to-pixel mapping, scales, default view range and topic view presets.
#include "graph2d/window/ViewMapping.h"

#include <cmath>

#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/stochastics/StochasticsGraphState.h"

namespace kv {

// Brings a computed pixel into 32-bit range before it is rounded, since llrint has no defined
// result for a value its type can't hold. The limits are symmetric, so -2147483648 never comes out
// and a result can be negated without overflow. In the default rounding mode halves go to the even
// neighbour: 2.5 becomes 2.
std::int32_t GuardedPixel(long double v) {
    if (!(v <= 2147483647.0L)) v = 2147483647.0L;   // NaN takes this branch too
    if (v < -2147483647.0L) v = -2147483647.0L;
    return static_cast<std::int32_t>(std::llrint(v));
}

// Integer counterpart of GuardedPixel with the same symmetric limits, for sums already formed in
// 64 bits.
std::int32_t ClampPixel(std::int64_t v) {
    return static_cast<std::int32_t>(v > 2147483647 ? 2147483647 : v < -2147483647 ? -2147483647 : v);
}

// ViewScaleX is world units per pixel, hence the division. With a range of -5 to 5 over 500 pixels
// the scale is 0.02 and the origin 250, so x = 1 lands on 50 + 250 = 300. Scale and origin must
// both belong to the current range: ComputeViewScales and ComputePlotOrigin set them.
std::int32_t WorldToPlotX(long double x) {
    return GuardedPixel(x / ViewScaleX + ViewOriginX);
}

std::int32_t WorldToPlotY(long double y) {
    return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset);
}

// Takes paint box columns, where the plot starts at 45, so X = 45 gives ViewXMin. WorldToPlotX
// counts from the plot's own left edge instead, so the two are not inverses without that 45.
double PaintBoxToWorldX(double X) {
    return (X - 45) * ViewScaleX + ViewXMin;
}

double PaintBoxToWorldY(double Y) {
    return ViewYMax - (Y - 5) * ViewScaleY;
}

// Derives the pixel position of the world origin and the stored range widths from the current
// bounds. The x range must not be empty and ViewScaleY must not be 0. A range of -20 to 20 over
// 1000 pixels puts the origin at column 500. The curve painter passes true and so skips the topic
// corrections.
void ComputePlotOrigin(bool curvePainter) {
    ViewOriginX = PlotWidth * (-ViewXMin / (ViewXMax - ViewXMin));
    if (!curvePainter && (TangentCotangentMode || LineSlopeMode || LinesAndVectorsMode || LinearCombinationMode))
        ViewOriginX += 1;
    // Reads ViewYTop, not ViewYMax, so code that changes the y range must refresh ViewYTop first,
    // or the picture stays at the old height.
    ViewOriginY = ViewYTop / ViewScaleY;
    if (!LinearScaling) ViewOriginY += 1;
    // Replaces the row computed above, including its extra pixel, so it has to come after both
    // steps.
    if (!curvePainter && SineCosineMode) ViewOriginY = PlotHeight * ViewYMax / (ViewYMax - ViewYMin);
    // Together with the extra origin pixel this puts ViewYTop on row 5 in both scalings: 0 + 5 or
    // 1 + 4. PaintBoxToWorldY counts from the same row.
    GraphTopOffset = LinearScaling ? 5 : 4;
    ViewXRange = ViewXMax - ViewXMin;
    ViewYRange = ViewYMax - ViewYMin;
    PlotBottomPixel = PlotHeight;
}

// Rejects zero, negative, infinite and NaN scales, by which the mapping could not divide sensibly.
bool UsableScale(double scale) {
    return std::isfinite(scale) && scale > 0;
}

// Each axis is judged alone. An empty range or a plot size of 0 yields an unusable quotient, and
// that axis then keeps its previous scale, which no longer matches its bounds.
void ComputeViewScales() {
    const double scaleX = (ViewXMax - ViewXMin) / PlotWidth;
    if (UsableScale(scaleX)) ViewScaleX = scaleX;
    const double scaleY = (ViewYMax - ViewYMin) / PlotHeight;
    if (UsableScale(scaleY)) ViewScaleY = scaleY;
}

// Sets the bounds only. Scales, origin and ViewYTop still describe the old range until they are
// recomputed.
void SetViewRange(double xMin, double xMax, double yMin, double yMax) {
    ViewXMin = xMin;
    ViewXMax = xMax;
    ViewYMin = yMin;
    ViewYMax = yMax;
}

DefaultRangeKeys SaneRangeKeys(DefaultRangeKeys keys) {
    const DefaultRangeKeys start;
    // A pair the view cannot show: empty, reversed, or (after the growth the
    // y-based scaling gives it) wider than a double holds.
    auto pair = [](double& low, double& high, double startLow, double startHigh, double growth = 1) {
        // The negated comparison also catches NaN, and the width test catches overflow: -1e308 to
        // 1e308 is ordered, but its width is infinite. Both ends are replaced together, so a
        // stored end is never paired with a start value.
        if (!(low < high) || !std::isfinite((high - low) * growth)) {
            low = startLow;
            high = startHigh;
        }
    };
    pair(keys.XLKoord, keys.XRKoord, start.XLKoord, start.XRKoord);
    pair(keys.YUKoord, keys.YOKoord, start.YUKoord, start.YOKoord);
    pair(keys.XLGleich, keys.XRGleich, start.XLGleich, start.XRGleich);
    pair(keys.YUGleich, keys.YOGleich, start.YUGleich, start.YOGleich, 10.0 / 6);
    // The linear ranges hang their second axis from one more key, which must
    // leave that axis its width.
    const double width = keys.XRGleich - keys.XLGleich;
    // Uses the width left by the pair checks, so it must follow them. At a huge key the
    // subtraction is lost in rounding: 1e20 - 10 is 1e20 again, which would leave the y axis
    // empty.
    if (!std::isfinite(keys.YOPARGleich) || !(keys.YOPARGleich - width < keys.YOPARGleich))
        keys.YOPARGleich = start.YOPARGleich;
    // The same ten-sixths growth that ApplyDefaultViewRange gives the y range, since the x axis
    // takes that height as its width.
    const double height = (keys.YOGleich - keys.YUGleich) / 6 * 10;
    if (!std::isfinite(keys.XLPARGleich + height) || !(keys.XLPARGleich + height > keys.XLPARGleich))
        keys.XLPARGleich = start.XLPARGleich;
    return keys;
}

// Both linear branches end with x and y ranges of equal width, which matches the square plot
// ComputeCreationPlotSize makes for linear scaling. Keys passed through SaneRangeKeys keep these
// ranges from being empty.
void ApplyDefaultViewRange(const DefaultRangeKeys& keys) {
    if (LinearScaling && (AxisResolutionMode == 1 || AxisResolutionMode == 3)) {
        // The x range is set; the y range gets the same width below "YOPAR-Gleich".
        ViewXMax = keys.XRGleich;
        ViewXMin = keys.XLGleich;
        SavedXMin = ViewXMin;
        GridStepX = (ViewXMax - ViewXMin) / 10;
        ViewYMax = keys.YOPARGleich;
        ViewYMin = ViewYMax - (ViewXMax - ViewXMin);
    } else if (LinearScaling && AxisResolutionMode == 2) {
        // The y range is set and grows downwards to ten sixths of the stored one;
        // the x range gets the same width from "XLPAR-Gleich".
        ViewYMax = keys.YOGleich;
        ViewYMin = keys.YUGleich;
        // Keeps the stored lower bound before it is overwritten. For keys 0 to 6 the step is 1 and
        // ViewYMin becomes 6 - 10 = -4, while SavedYMin stays 0 and SavedViewYMin below receives
        // -4.
        SavedYMin = ViewYMin;
        GridStepY = (ViewYMax - ViewYMin) / 6;
        ViewYMin = ViewYMax - 10 * GridStepY;
        ViewXMin = keys.XLPARGleich;
        ViewXMax = ViewXMin + (ViewYMax - ViewYMin);
    } else {
        // The four bounds are independent here. The early return leaves the saved ranges and grid
        // steps as they were.
        ViewYMax = keys.YOKoord;
        ViewXMax = keys.XRKoord;
        ViewXMin = keys.XLKoord;
        ViewYMin = keys.YUKoord;
        return;
    }
    SavedViewXMin = ViewXMin;
    SavedViewXMax = ViewXMax;
    SavedViewYMin = ViewYMin;
    SavedViewYMax = ViewYMax;
}

namespace {

bool DistributionTopic(const ViewPresetForms& forms) {
    return forms.Form26 || forms.Form28 || forms.Form29 || forms.Form220 || GraphMode == kModeBinomialDistribution ||
           GraphMode == kModePoissonDistribution || GraphMode == kModeHypergeometricDistribution;
}

// The linear rows keep the upper bound and stretch the height to ten sixths: 2.4 becomes 4, giving
// -2.8 to 1.2, and 2 becomes 10/3, giving -7/3 to 1.
void ApplyDistributionRow(const ViewPresetForms& forms) {
    if (!DistributionTopic(forms)) return;
    if (!LinearScaling) {
        if (ShowDensity) SetViewRange(-20, 20, -1.2, 1.2);
        else SetViewRange(-20, 20, -1, 1);
    } else {
        if (ShowDensity) SetViewRange(-20, 20, -2.8, 1.2);
        else SetViewRange(-20, 20, -7.0 / 3, 1);
    }
}

// Both callers run this after ApplyDistributionRow, so its range wins when both apply.
void ApplyNormalDistributionRow(const ViewPresetForms& forms) {
    if (!(forms.Form30 || GraphMode == kModeNormalDistribution)) return;
    if (!LinearScaling) SetViewRange(-20, 20, -1.2, 1.2);
    else SetViewRange(-20, 20, -2.8, 1.2);
}

void ApplyPolynomialDivisionRow(const ViewPresetForms& forms) {
    if (!(forms.Form87 && ExampleGraphView)) return;
    if (!LinearScaling) SetViewRange(-5, 5, -20, 20);
    else SetViewRange(-5, 5, -7, 3);
}

void ApplyMeasuredValuesRow(const ViewPresetForms& forms) {
    if (!(forms.Form11 && ExampleGraphView)) return;
    if (!LinearScaling) SetViewRange(-5, 5, -5, 5);
    else SetViewRange(-20, 20, -14, 6);
}

}  // namespace

// The conditions are not exclusive: the last one that holds decides, so the order of the lines is
// their priority. With ConstructionExample 3 and LargeNumbersMode both set, the view ends at 0 to
// 500. If none holds, the range stays.
void ApplyCreationViewPresets(const ViewPresetForms& forms) {
    ApplyDistributionRow(forms);
    ApplyNormalDistributionRow(forms);
    ApplyPolynomialDivisionRow(forms);
    ApplyMeasuredValuesRow(forms);
    if (ConstructionExample >= 2 && ConstructionExample <= 6) SetViewRange(-5, 5, -7, 3);
    if (LargeNumbersMode) SetViewRange(0, 500, -1, 1);
    if (GraphMode == kModeInterest) SetViewRange(0, 20, -8, 12);
    if (GraphMode == kModeLogisticEquationI) SetViewRange(-0.5, 1.5, -10.0 / 3, 5);
    if (GraphMode == kModeLogisticEquationII) SetViewRange(0, 200, -2.0 / 3, 1);
    if (GraphMode == kModeSquareRoots || GraphMode == kModeDecimalFraction) SetViewRange(0, 10, -4, 6);
    if (GraphMode == kModeComplexRoots) SetViewRange(-2, 2, -2.8, 1.2);
    if (HypothesisTestGraph) SetViewRange(0, 1, -100, 100);
    if (forms.Form99 && ExampleRunning) SetViewRange(-5, 5, -7, 3);
    if (forms.Form32 && ExampleGraphView) SetViewRange(-6, 6, -2, 2);
    // Compares the exact text, so the same function written with other spacing or case does not
    // get this range.
    if (forms.Form115 && forms.Form115Analyse == QStringLiteral("COS(X-(PI+SIN(X)*PI))"))
        SetViewRange(-8, 8, -1.5, 1.5);
    if (forms.Form22 && ExampleGraphView) SetViewRange(-7, 7, -5, 5);
    if (forms.Form71) SetViewRange(-10, 10, -14, 6);
    if (LineSlopeMode || TangentNormalGraph) SetViewRange(-10, 10, -14, 6);
    if (GraphMode == kModeAdditionSubtraction) SetViewRange(-10, 10, -7, 3);
}

void ApplyCreationSectionPresets() {
    if (ConicSectionMode || PyramidSectionMode || TangentCotangentMode) {
        SetViewRange(-7, 7, -9.8, 4.2);
        GraphStepWidth = 3;
    }
}

// Again the last match wins, but the order and some ranges differ from ApplyCreationViewPresets,
// so a change to one list does not carry over to the other. The section range comes first here and
// can be overwritten by the rows below.
void ApplyResetViewPresets(const ViewPresetForms& forms) {
    if (ConicSectionMode || PyramidSectionMode) {
        SetViewRange(-7, 7, -9.8, 4.2);
        GraphStepWidth = 3;
    }
    ApplyDistributionRow(forms);
    ApplyNormalDistributionRow(forms);
    if (forms.Form71) SetViewRange(-5, 5, -5.5, 4.5);
    if (LineSlopeMode || TangentNormalGraph) SetViewRange(-10, 10, -7, 3);
    if (GraphMode == kModeComplexRoots) SetViewRange(-2, 2, -2.8, 1.2);
    // Starts at 3 where the creation presets start at 2, so example 2 gets no range from this
    // line.
    if (ConstructionExample >= 3 && ConstructionExample <= 6) SetViewRange(-5, 5, -7, 3);
    ApplyMeasuredValuesRow(forms);
    if (forms.Form99 && ExampleRunning && LinearScaling) SetViewRange(-5, 5, -7, 3);
    if (LargeNumbersMode) SetViewRange(0, 500, -1, 1);
    ApplyPolynomialDivisionRow(forms);
    if (HypothesisTestGraph) SetViewRange(0, 1, -100, 100);
    // Replaces the x bounds only; the y bounds stay as the lines above left them. Being last, it
    // overrides the x range of every other preset.
    if (forms.Form108 && !LinearScaling && forms.Form108RangeValid) {
        ViewXMin = forms.Form108From;
        ViewXMax = forms.Form108To;
    }
}

// Takes the margins off the client area: 1067 by 640 leaves a plot of 1000 by 600. The topic
// layout has fixed sizes for screen widths of exactly 800 and 1024; at other widths the
// client-based size remains.
void ComputeCreationPlotSize(int clientWidth, int clientHeight, int screenWidth, int screenHeight) {
    PlotWidth = clientWidth - 67;
    PlotHeight = clientHeight - 40;
    if (TopicLayout) {
        if (screenWidth == 800) {
            PlotWidth = 800;
            PlotHeight = 600;
        } else if (screenWidth == 1024) {
            PlotWidth = 1000;
            PlotHeight = screenHeight;
        }
    }
    // Must stay last, because it squares the topic sizes too: 800 by 600 becomes 800 by 800.
    if (LinearScaling) PlotHeight = PlotWidth;
}

}  // namespace kv
