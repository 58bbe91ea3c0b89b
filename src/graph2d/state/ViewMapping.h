// The one mapping between world coordinates and pixels of the 2D graph
// window, the scales, the default view range of the settings file, and the
// snapshot of the topic windows the topics' fixed ranges read.
#pragma once
#include <QString>
#include <cmath>
#include <cstdint>

namespace kv {

// A pixel coordinate from a floating value: values above 2147483647 (and NaN)
// become 2147483647, values below -2147483647 become -2147483647, then the
// value is rounded half to even. Inline, as the plotting loop takes two at
// every point: the rounding is the one std::llrint makes, by the current
// rounding mode of the floating-point unit, without the library call.
inline std::int32_t GuardedPixel(const long double& value) {
    long double v = value;
    if (!(v <= 2147483647.0L)) v = 2147483647.0L;   // NaN takes this branch too
    if (v < -2147483647.0L) v = -2147483647.0L;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    long long rounded;
    __asm__("fistpll %0" : "=m"(rounded) : "t"(v) : "st");
    return static_cast<std::int32_t>(rounded);
#else
    return static_cast<std::int32_t>(std::llrint(v));
#endif
}

// An integer pixel sum brought into the same range.
std::int32_t ClampPixel(std::int64_t v);

// World point to plot pixel (plot box, object layers, composite picture). In
// the whole picture and on the main paint box the point lies 45 pixels further
// right.
std::int32_t WorldToPlotX(long double x);   // round(x / ViewScaleX + ViewOriginX)
std::int32_t WorldToPlotY(long double y);   // round(ViewOriginY - y / ViewScaleY + GraphTopOffset)

// A position on the main paint box to world coordinates.
double PaintBoxToWorldX(double X);   // (X - 45) * ViewScaleX + ViewXMin
double PaintBoxToWorldY(double Y);   // ViewYMax - (Y - 5) * ViewScaleY

// The origin and offsets a painter sets before it draws: ViewOriginX and
// ViewOriginY (the pixel of the world origin in the plot), GraphTopOffset,
// ViewXRange, ViewYRange and PlotBottomPixel. The curve painter has no
// panel-topic shift and no sine-cosine rule.
void ComputePlotOrigin(bool curvePainter);

// True for a scale the painters can step with: finite and above 0.
bool UsableScale(double scale);

// ViewScaleX and ViewScaleY from the range and the plot size. A quotient that
// is no usable scale (a zero plot size or range) leaves that scale as it was.
void ComputeViewScales();

// Sets the four bounds of the view range.
void SetViewRange(double xMin, double xMax, double yMin, double yMax);

// The range keys of the settings file's [Graph] section, as numbers. The
// member defaults are the keys' start defaults.
struct DefaultRangeKeys {
    double XLKoord = -30, XRKoord = 30, YUKoord = -5, YOKoord = 5;
    double XLGleich = -20, XRGleich = 20, YUGleich = -12, YOGleich = 20;
    double YOPARGleich = 12, XLPARGleich = -26.666666;
};

// A pair whose lower end is not below its upper end (a zero or reversed range)
// takes the start defaults of both keys.
DefaultRangeKeys SaneRangeKeys(DefaultRangeKeys keys);

// The default view range for the current scaling (LinearScaling,
// AxisResolutionMode); in linear scaling also the saved copies, SavedXMin or
// SavedYMin and the grid step.
void ApplyDefaultViewRange(const DefaultRangeKeys& keys);

// The plot size at window creation from the form's client size and the screen.
void ComputeCreationPlotSize(int clientWidth, int clientHeight, int screenWidth, int screenHeight);

}  // namespace kv
