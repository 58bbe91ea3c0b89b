// The graphical vector addition's computation.
#include "topics/solids/VectorAdditionMath.h"

#include <cmath>
#include <numbers>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

long double Degrees(long double radians) { return radians * 180 / std::numbers::pi_v<long double>; }

long double Distance(const VectorPoint& a, const VectorPoint& b) {
    return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

}  // namespace

// Each angle lies between the vector and one axis, from 0 to 180 degrees, because the first
// argument of atan2 is never negative. For (3, 4, 0) the length is 5, alpha about 53.13, beta
// about 36.87 and gamma 90.
VectorResultant ResultantOf(const VectorPoint& v) {
    VectorResultant r;
    r.Length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector has no direction, so the angles keep their initial values.
    if (r.Length == 0) return r;
    // The part of the vector across each axis: the length of the other two components.
    r.Alpha = Degrees(std::atan2(std::hypot(v[1], v[2]), v[0]));
    r.Beta = Degrees(std::atan2(std::hypot(v[0], v[2]), v[1]));
    r.Gamma = Degrees(std::atan2(std::hypot(v[0], v[1]), v[2]));
    return r;
}

QString VectorValueText(long double value) { return FloatToStrF(value, ffFixed, 10, 3); }

QString VectorAngleText(long double degrees) { return VectorValueText(degrees) + QStringLiteral(" \u00B0"); }

// Measures the chain for scaling: the largest absolute coordinate and the longest line. For
// (0,0,0), (3,4,0), (3,4,12) the extent is 12, the steps are 5 and 12, and the line from first to
// last point is 13, so MaxLength is 13. A single point gives length 0.
VectorChainSize ChainSizeOf(const std::vector<VectorPoint>& points) {
    VectorChainSize size;
    if (points.empty()) return size;
    long double extent = std::fabs(points.front()[0]);
    for (const VectorPoint& p : points)
        for (long double c : p)
            if (std::fabs(c) > extent) extent = std::fabs(c);
    long double longest = 0;
    for (std::size_t k = 1; k < points.size(); ++k) longest = std::max(longest, Distance(points[k - 1], points[k]));
    longest = std::max(longest, Distance(points.front(), points.back()));
    size.Extent = static_cast<double>(extent);
    size.MaxLength = static_cast<double>(longest);
    return size;
}

// The list holds four lines per entry: X, Y, Z and one that is skipped. The fifth line therefore
// goes to the X column again. An incomplete last entry leaves the columns unequal in length.
VectorListColumns VectorListColumnsOf(const QStringList& lines) {
    VectorListColumns columns;
    QStringList* targets[3] = {&columns.X, &columns.Y, &columns.Z};
    int position = 0;
    for (const QString& line : lines) {
        if (position < 3) *targets[position] << line.trimmed();
        position = (position + 1) % 4;
    }
    return columns;
}

}  // namespace kv
