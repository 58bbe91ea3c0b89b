/*
 * Gives the figure painters clamped drawing on the object layer, the formula texts of two
 * quadratics and point maps for polygons. The inputs are mostly the shared variables of the
 * header, which must be set before a call. The maps return one coordinate each, so a caller needs
 * both the X and the Y function, and must pass the original point to both. The line reflections
 * share ReflectionAt, which works out the shift and sets MirrorSlope for them.
 */
#include "graph2d/painters/IllustrationRoutines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"

namespace kv {

namespace {

constexpr long double kDegrees = 180 / std::numbers::pi_v<long double>;

// The slope of the mirror line, kept by the line reflections for
// themselves.
long double MirrorSlope = 0;

// The clamp comes before the rounding so that the result fits an int. Without a window or plot box
// the height is 0, which puts every point on row 0.
void LayerPoint(long double X, long double Y, bool line) {
    if (!GraphObjectLayer) return;
    const long double height = gGraphWindow && gGraphWindow->Pb_PaintBox2 ? gGraphWindow->Pb_PaintBox2->Height() : 0;
    const long double x = std::clamp<long double>(X, -2147483647.0L, 2147483647.0L);
    const long double y = std::clamp<long double>(Y, 0, height);
    Canvas& canvas = GraphObjectLayer->Canvas();
    const int px = static_cast<int>(Round(x)), py = static_cast<int>(Round(y));
    if (line) canvas.LineTo(px, py);
    else canvas.MoveTo(px, py);
}

QString Coefficient(long double v) { return TrimTrailingZeros(FixedText(v, 12, 3)); }

// A negative number brings its own minus, and zero gives an empty text, which makes the term
// vanish.
QString Signed(long double v) {
    if (v > 0) return u'+' + Coefficient(v);
    if (v < 0) return Coefficient(v);
    return {};
}

// For a = 0, b = 1, c = -3 the parts are empty, "+X" and "-3"; the leading plus is then removed,
// which leaves "X-3".
QString QuadraticText(long double a, long double b, long double c) {
    const QString ta = a != 0 ? Coefficient(a) : QString();
    const QString tb = Signed(b), tc = Signed(c);
    QString text;
    if (ta == QStringLiteral("1")) text += QStringLiteral("X^2");
    else if (!ta.isEmpty()) text += ta + QStringLiteral("*X^2");
    if (tb == QStringLiteral("+1")) text += QStringLiteral("+X");
    else if (!tb.isEmpty()) text += tb + QStringLiteral("*X");
    text += tc;
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text;
}

// The shift of the reflection at the line L1 L2 for the point P, and the x
// of the line at P's height.
struct Reflection {
    long double dx = 0, dy = 0, lineX = 0;
};

Reflection ReflectionAt(long double X, long double Y) {
    // Tilts a vertical line slightly so that its slope is finite. This changes the shared
    // variable, so later calls see the moved point.
    if (IllustrationLineX1 == IllustrationLineX2) IllustrationLineX1 -= 1e-9;
    const long double x1 = IllustrationLineX1, y1 = IllustrationLineY1, x2 = IllustrationLineX2,
                      y2 = IllustrationLineY2;
    MirrorSlope = 1;
    long double alpha = 90;
    if (x1 - x2 != 0) {
        alpha = std::atan((y1 - y2) / (x1 - x2)) * kDegrees;
        MirrorSlope = (y1 - y2) / (x1 - x2);
    }
    // Keeps the three side lengths above zero, because a and c are divisors below.
    auto side = [](long double v) { return v == 0 ? 1e-12L : v; };
    const long double a = side(std::hypot(X - x1, Y - y1));
    const long double b = side(std::hypot(X - x2, Y - y2));
    const long double c = side(std::hypot(x2 - x1, y2 - y1));
    // The law of cosines gives the angle at L1, from which d is P's distance to the line; delta is
    // the direction of the line's normal. For the line through (0, 0) and (1, 1) and P = (2, 0),
    // beta is 45, d is 1.414 and delta is 135, so dx = -2 and dy = 2. P lies right of lineX = 0,
    // so the shift is added and the image is (0, 2).
    const long double beta = ClampedArcCos((b * b - a * a - c * c) / (-2 * a * c)) * kDegrees;
    const long double d = a * std::sin(beta / kDegrees);
    const long double delta = alpha < 0 ? 90 - std::fabs(alpha) : 90 + alpha;
    Reflection r;
    r.dx = 2 * d * std::cos(delta / kDegrees);
    r.dy = 2 * d * std::sin(delta / kDegrees);
    r.lineX = y2 == y1 ? x1 : x1 + (Y - y1) / (y2 - y1) * (x2 - x1);
    return r;
}

}  // namespace

void LayerMoveTo(long double X, long double Y) { LayerPoint(X, Y, false); }
void LayerLineTo(long double X, long double Y) { LayerPoint(X, Y, true); }

void FormatQuadraticA(QString& Text) { Text = QuadraticText(Quadratic1A, Quadratic1B, Quadratic1C); }
void FormatQuadraticB(QString& Text) { Text = QuadraticText(Quadratic2A, Quadratic2B, Quadratic2C); }

// With centre 1 and factor 2, X = 3 goes to 5; a factor of -1 gives the point reflection.
double StretchedX(double X, double) { return PolygonCentreX + (X - PolygonCentreX) * PolygonMapFactor; }
double StretchedY(double, double Y) { return PolygonCentreY + (Y - PolygonCentreY) * PolygonMapFactor; }
double PointReflectedX(double X, double) { return 2 * PolygonCentreX - X; }
double PointReflectedY(double, double Y) { return 2 * PolygonCentreY - Y; }

double LineReflectedX(double X, double Y) {
    // Must run before MirrorSlope is tested, since it sets it. A slope of 0 leaves X unchanged.
    const Reflection r = ReflectionAt(X, Y);
    if (MirrorSlope < 0) return static_cast<double>(X >= r.lineX ? X - r.dx : X + r.dx);
    if (MirrorSlope > 0) return static_cast<double>(X <= r.lineX ? X - r.dx : X + r.dx);
    return X;
}

double LineReflectedY(double X, double Y) {
    const Reflection r = ReflectionAt(X, Y);
    if (MirrorSlope < 0) return static_cast<double>(X >= r.lineX ? Y - r.dy : Y + r.dy);
    if (MirrorSlope > 0) return static_cast<double>(X <= r.lineX ? Y - r.dy : Y + r.dy);
    // Horizontal mirror: for the line at height 1 and Y = 3, dy is 4 and the image lies at -1.
    return static_cast<double>(Y >= IllustrationLineY1 ? Y - r.dy : Y + r.dy);
}

}  // namespace kv
