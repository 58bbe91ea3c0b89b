// The lines of straight lines, segments, arrows, points and the objects made
// of many points.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "objects2d/analysis/AnalysisText.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

constexpr std::int32_t kCapacity = 101;   // points or lines a series record holds

// The records are packed, so an entry of one of their arrays is read bytewise
// rather than through a double pointer that may be misaligned.
double Entry(const void* array, std::int32_t k) {
    double v;
    std::memcpy(&v, static_cast<const char*>(array) + k * sizeof(double), sizeof v);
    return v;
}

QString Numbered(std::int32_t number, long double x, long double y) {
    return QStringLiteral("P") + QString::number(number) + QStringLiteral(" ") + PointText(x, y);
}

// "  Length line segment  Pi - Pj = L  Angle of inclination beta = phi °",
// empty when the values cannot be computed.
QString SegmentValues(std::int32_t i, std::int32_t j, long double x1, long double y1, long double x2, long double y2) {
    const long double length = Distance(x1, y1, x2, y2), phi = Inclination(x1, y1, x2, y2);
    if (!std::isfinite(length) || !std::isfinite(phi)) return {};
    return QStringLiteral("  Length line segment  P") + QString::number(i) + QStringLiteral(" - P") +
           QString::number(j) + QStringLiteral(" = ") + Num(length) + QStringLiteral("  Angle of inclination beta = ") +
           Num(phi) + QStringLiteral(" °");
}

}  // namespace

void AppendLineLines(QStringList& out, int kind, long double x1, long double y1, long double x2, long double y2,
                     bool detailed) {
    const bool segment = kind == kKindSTR;
    out << (segment ? QStringLiteral("A ") : QStringLiteral("P1 ")) + PointText(x1, y1) +
               (segment ? QStringLiteral("   B ") : QStringLiteral("   P2 ")) + PointText(x2, y2);
    if (!detailed) return;
    const QString lengthLabel = kind == kKindGSE  ? QStringLiteral("Length  a = P1-P2 = ")
                                : segment         ? QStringLiteral("Length straight line  a = A-B = ")
                                                  : QStringLiteral("Length straight line  a = P1-P2 = ");
    out << lengthLabel + Num(Distance(x1, y1, x2, y2));
    const long double phi = Inclination(x1, y1, x2, y2);
    if (std::isfinite(phi)) out << QStringLiteral("Angle of inclination alpha =  ") + Num(phi) + QStringLiteral(" °");
}

void AppendPointLines(QStringList& out, const TPunkt& r) {
    out << QStringLiteral("P ") + PointText(r.X, r.Y);
}

void AppendSegmentSeriesLines(QStringList& out, const void* x1, const void* y1, const void* x2, const void* y2,
                              std::int32_t lastIndex, bool detailed) {
    const std::int32_t last = std::min(lastIndex, kCapacity - 1);
    for (std::int32_t k = 0; k <= last; ++k) {
        const std::int32_t i = 2 * k, j = 2 * k + 1;
        const QString points = Numbered(i, Entry(x1, k), Entry(y1, k)) + QStringLiteral("  ") + Numbered(j, Entry(x2, k), Entry(y2, k));
        if (!detailed) {
            out << points;
            continue;
        }
        const QString values = SegmentValues(i, j, Entry(x1, k), Entry(y1, k), Entry(x2, k), Entry(y2, k));
        if (!values.isEmpty()) out << points + values;
    }
}

void AppendPolygonLines(QStringList& out, const TPolygon& r, bool detailed) {
    const std::int32_t n = std::clamp(std::int32_t{r.CountOfPoints}, 0, kCapacity);
    if (!detailed) {
        for (std::int32_t w = 0; w < n; ++w) out << Numbered(w, r.PointsX[w], r.PointsY[w]);
        return;
    }
    // Every edge, the closing one from the last vertex back to the first included.
    for (std::int32_t w = 1; w <= n; ++w) {
        const std::int32_t from = w - 1, to = w % n;
        const QString values = SegmentValues(from, to, r.PointsX[from], r.PointsY[from], r.PointsX[to], r.PointsY[to]);
        if (!values.isEmpty()) out << Numbered(from, r.PointsX[from], r.PointsY[from]) + values;
    }
}

void AppendPolylineLines(QStringList& out, const TPoly& r, bool detailed) {
    // The record counts its points; the segments join neighbours.
    const std::int32_t points = std::clamp(std::int32_t{r.CountOfPoints}, 0, kCapacity);
    if (!detailed) {
        for (std::int32_t w = 0; w < points; ++w) out << Numbered(w + 1, r.PointsX[w], r.PointsY[w]);
        return;
    }
    for (std::int32_t w = 1; w < points; ++w) {
        const QString values = SegmentValues(w, w + 1, r.PointsX[w - 1], r.PointsY[w - 1], r.PointsX[w], r.PointsY[w]);
        if (!values.isEmpty())
            out << Numbered(w, r.PointsX[w - 1], r.PointsY[w - 1]) + QStringLiteral("  ") +
                       Numbered(w + 1, r.PointsX[w], r.PointsY[w]) + values;
    }
}

void AppendPointSeriesLines(QStringList& out, const TPunktFolge& r) {
    const std::int32_t n = std::clamp(std::int32_t{r.CountOfPoints}, 0, kCapacity);
    for (std::int32_t w = 0; w < n; ++w) out << Numbered(w, r.PointsX[w], r.PointsY[w]);
}

}  // namespace kv
