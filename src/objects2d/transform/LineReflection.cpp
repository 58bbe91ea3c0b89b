// The line reflection's geometry and its own provenance fields.
#include "objects2d/transform/LineReflection.h"

#include <cmath>
#include <numbers>

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/ReflectionGeometry.h"

namespace kv {

// Two equal points give no direction, and the general formula in ReflectPointInLine would divide
// by zero. The comparison is exact, so points that differ only slightly still count as a line.
bool LineReflectionRefused(const MirrorLine& line) { return line.X1 == line.X2 && line.Y1 == line.Y2; }

void ReflectPointInLine(const MirrorLine& line, double& x, double& y) {
    if (line.Y1 == line.Y2) {   // horizontal: x stays exactly
        // For the line y = 3, a point at y = 5 goes to 2 * 3 - 5 = 1.
        y = static_cast<double>(2 * static_cast<long double>(line.Y1) - y);
        return;
    }
    if (line.X1 == line.X2) {   // vertical: y stays exactly
        x = static_cast<double>(2 * static_cast<long double>(line.X1) - x);
        return;
    }
    // The foot of the perpendicular from (x, y), then as far again beyond it.
    const long double ax = line.X1, ay = line.Y1;
    const long double dx = static_cast<long double>(line.X2) - ax, dy = static_cast<long double>(line.Y2) - ay;
    // t is the foot's position along the line, 0 at the first point and 1 at the second, and it
    // may lie outside that range. For the line through (0, 0) and (1, 1) and the point (3, 1), t =
    // 4 / 2 = 2, the foot is (2, 2) and the image (1, 3).
    const long double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    const long double fx = ax + t * dx, fy = ay + t * dy;
    x = static_cast<double>(2 * fx - x);
    y = static_cast<double>(2 * fy - y);
}

// The angle is in degrees, above -90 and up to 90. Swapping the two points changes nothing, since
// both differences change sign.
double MirrorLineInclination(const MirrorLine& line) {
    if (line.X1 == line.X2) return 90;
    const long double m = (static_cast<long double>(line.Y1) - line.Y2) / (static_cast<long double>(line.X1) - line.X2);
    return static_cast<double>(std::atan(m) * 180 / std::numbers::pi_v<long double>);
}

double LineReflectedAngle(double alpha, double theta) {
    double a = static_cast<double>((static_cast<long double>(alpha) - theta) * 2 - 180 + theta);
    if (a >= 360) a = std::abs(360 - a);
    return a;
}

void ReflectObjectInLine(int kind, std::int32_t index, const MirrorLine& line) {
    // A line without direction leaves the object unchanged, and the caller gets no signal.
    if (LineReflectionRefused(line)) return;
    const double alpha = MirrorLineInclination(line);
    ReflectionMap map;
    // The line is captured by value, so the map does not depend on the caller's object.
    map.Point = [line](double& x, double& y) { ReflectPointInLine(line, x, y); };
    map.Angle = [alpha](double theta) { return LineReflectedAngle(alpha, theta); };
    map.HorizontalLine = [line](double c) {
        double x = c, y = c;
        ReflectPointInLine(line, x, y);
        return y;
    };
    map.VerticalLine = [line](double c) {
        double x = c, y = c;
        ReflectPointInLine(line, x, y);
        return x;
    };
    // A reflection reverses the sense of rotation, so the start of an arc becomes its end.
    map.SwapArcEnds = true;
    ReflectObject(kind, index, map);
}

void WriteLineReflectionProvenance(int kind, std::int32_t index, const MirrorLine& line, const QString& label1,
                                   const QString& label2, bool mark) {
    if (!CarriesProvenance(kind)) return;
    WithObjectKind(kind, [&](auto store) {
        using R = typename decltype(store)::Record;
        // Record types without the line's point fields are passed over at compile time.
        if constexpr (requires(R r) { r.LinePoint1X; r.LinePoint1Text; }) {
            if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return;
            R& r = store.Live[static_cast<std::size_t>(index)];
            r.LinePoint1X = line.X1;
            r.LinePoint1Y = line.Y1;
            r.LinePoint2X = line.X2;
            r.LinePoint2Y = line.Y2;
            // The fields are assigned finished values because the records are packed.
            r.LinePoint1Text = LabelField(label1);
            r.LinePoint2Text = LabelField(label2);
            r.MarkLinePoints = mark ? 1 : 0;
        }
    });
}

}  // namespace kv
