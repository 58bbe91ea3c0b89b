// The lines of circles, ellipses, circle parts and regular polygons.
#include <cmath>

#include "objects2d/analysis/AnalysisText.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

constexpr long double kPi = 3.1415926535897932385L;

// The angles are handled in degrees throughout, while the standard functions expect radians; 90
// becomes pi/2 here.
long double SinDeg(long double deg) { return std::sin(deg * kPi / 180); }
long double CosDeg(long double deg) { return std::cos(deg * kPi / 180); }
long double TanDeg(long double deg) { return std::tan(deg * kPi / 180); }

QString Degrees(long double v) { return Num(v) + QStringLiteral(" °"); }

// "+4.000*X", "-4.000*X": a coefficient of the coordinate form with its sign.
QString Term(long double coefficient, const char* variable) {
    // Num writes the minus of a negative value itself, so only the plus has to be added.
    return (coefficient >= 0 ? QStringLiteral("+") : QString()) + Num(coefficient) + QLatin1String(variable);
}

// For r = 3 the two values are 18.85 and 28.27. Only the label of the perimeter varies between
// callers.
QString PerimeterAndArea(long double r, const char* perimeterLabel) {
    return QLatin1String(perimeterLabel) + Num(2 * kPi * r) + QStringLiteral("  Circle area A = ") + Num(kPi * r * r);
}

}  // namespace

// Writes the lines for the circle at m.Position of m.Members, whose entries are indexes into all;
// Position must lie inside Members, as it is not tested. The centre, radius and pass points are
// written in either mode, the rest only for a detailed analysis.
void AppendCircleLines(QStringList& out, int kind, const std::vector<TKreis>& all, const MemberContext& m) {
    const TKreis& r = all[static_cast<std::size_t>(m.Members[m.Position])];
    out << QStringLiteral("M ") + PointText(r.CentreX, r.CentreY) + QStringLiteral("  Radius r = ") + Num(r.Radius);
    if (kind == kKindKDP)
        out << QStringLiteral("P1 ") + PointText(r.PassPointX[0], r.PassPointY[0]) + QStringLiteral("   P2 ") +
                   PointText(r.PassPointX[1], r.PassPointY[1]) + QStringLiteral("   P3 ") +
                   PointText(r.PassPointX[2], r.PassPointY[2]);
    if (!m.Detailed) return;
    // Members leads from an object back towards its origin, so the predecessor stands one place
    // further on. The last entry has none and gets no tangential points.
    if (m.Position + 1 < m.Members.size()) {
        // The member listed just before this one is the circle it was made from.
        const TKreis& prev = all[static_cast<std::size_t>(m.Members[m.Position + 1])];
        out << QStringLiteral("Tangential points origin circle U1 ") +
                   PointText(prev.TangentPoint1X, prev.TangentPoint1Y) + QStringLiteral("   U2 ") +
                   PointText(prev.TangentPoint2X, prev.TangentPoint2Y);
        out << QStringLiteral("Tangential points circle T1 ") + PointText(r.TangentPoint1X, r.TangentPoint1Y) +
                   QStringLiteral("   T2 ") + PointText(r.TangentPoint2X, r.TangentPoint2Y);
    }
    out << PerimeterAndArea(r.Radius, kind == kKindKRV ? "Circle perimeter U = " : "Circle perimeter p = ");
    // Multiplying out the centre form gives the factors -2 times the centre: a centre of (2 ; -1)
    // is written as -4*X and +2*Y.
    if (kind == kKindKKO)
        out << QStringLiteral("Circle equation   K : X^2 + Y^2 ") + Term(-2.0L * r.EquationCentreX, "*X") +
                   Term(-2.0L * r.EquationCentreY, "*Y") + QStringLiteral(" = ") + Num(r.EquationC);
}

void AppendEllipseLines(QStringList& out, const TEllipse& r, bool detailed) {
    const long double a = r.HalfAxisA, b = r.HalfAxisB;
    out << QStringLiteral("M ") + PointText(r.CentreX, r.CentreY) + QStringLiteral("  Axis a = ") + Num(a) +
               QStringLiteral("  Axis b = ") + Num(b) + QStringLiteral("  Self-rotation angle alpha = ") +
               Degrees(r.RotationAngle);
    if (!detailed) return;
    out << QStringLiteral("Edge points : P1 ") + PointText(r.Vertex1X, r.Vertex1Y) + QStringLiteral("   P2 ") +
               PointText(r.Vertex2X, r.Vertex2Y) + QStringLiteral("   P3 ") + PointText(r.Vertex3X, r.Vertex3Y) +
               QStringLiteral("   P4 ") + PointText(r.Vertex4X, r.Vertex4Y);
    // The eccentricities and the half-parameter come from the longer axis.
    const long double major = b < a ? a : b, minor = b < a ? b : a;
    // With the longer axis first the radicand cannot be negative. Axes 5 and 3, in either order,
    // give e = 4, eta = 0.8 and p = 9/5 = 1.8.
    const long double e = std::sqrt(major * major - minor * minor);
    out << QStringLiteral("Linear eccentricity e = ") + Num(e) + QStringLiteral("  Num. eccentricity eta = ") +
               Num(e / major) + QStringLiteral("  Half-parameter p = ") + Num(minor * minor / major);
    // The perimeter of an ellipse has no elementary formula, so this is an approximation. It is
    // exact for a = b, where it becomes 2*pi*a, and gives about 25.52 for axes 5 and 3.
    out << QStringLiteral("Perimeter p = ") + Num(kPi / 2 * (a + b + std::sqrt(2 * (a * a + b * b)))) +
               QStringLiteral("  Area A = ") + Num(kPi * a * b);
}

void AppendSectionLines(QStringList& out, int kind, const TKreisAusschnitt& r, bool detailed) {
    const long double radius = r.Radius, gamma = r.SectionAngle;
    out << QStringLiteral("M ") + PointText(r.CentreX, r.CentreY) + QStringLiteral("  Section angle gamma = ") +
               Degrees(gamma) + QStringLiteral("  Circle radius r = ") + Num(radius) +
               QStringLiteral("  Self-rotation angle alpha = ") + Degrees(r.RotationAngle);
    if (!detailed) return;
    // For a radius of 2 and an angle of 90° the chord is 2.828 and the arc 3.142.
    const long double chord = 2 * radius * SinDeg(gamma / 2);
    const long double arc = 2 * kPi * radius * gamma / 360;
    const QString ends = PointText(r.T1X, r.T1Y) + QStringLiteral("   T2 ") + PointText(r.T2X, r.T2Y);
    // A plain arc bounds no area of its own, so this kind ends here with its end points, lengths
    // and full circle values.
    if (kind == kKindKRB) {
        out << QStringLiteral("Edge points : T1 ") + ends;
        out << QStringLiteral("Arc length a = ") + Num(arc) + QStringLiteral("  Chord length c = ") + Num(chord);
        out << PerimeterAndArea(radius, "Circle perimeter p = ");
        return;
    }
    // Sector minus the triangle under the chord: radius 2 and 90° give 1.142. Beyond 180° the sine
    // turns negative and the triangle is added instead, so 270° gives 11.425.
    const long double segment = (kPi * gamma / 180 - SinDeg(gamma)) * radius * radius / 2;
    out << QStringLiteral("Chord points : T1 ") + ends;
    out << QStringLiteral("Arc length a = ") + Num(arc) + QStringLiteral("  Chord length c = ") + Num(chord) +
               QStringLiteral("  Area circular sector  Aext = ") + Num(arc * radius / 2);
    out << PerimeterAndArea(radius, "Circle perimeter p = ") + QStringLiteral("  Area circle segment Aseg = ") +
               Num(segment);
}

// Unlike the chord, arc and area, which are calculated from radius and angle, the height is taken
// from the record as it stands.
void AppendSegmentLines(QStringList& out, const TKreisAbschnitt& r, bool detailed) {
    const long double radius = r.Radius, gamma = r.SegmentAngle;
    out << QStringLiteral("M ") + PointText(r.CentreX, r.CentreY) + QStringLiteral("  Section angle gamma = ") +
               Degrees(gamma) + QStringLiteral("  Height h = ") + Num(r.SegmentHeight) +
               QStringLiteral("  Circle radius r = ") + Num(radius) + QStringLiteral("  Self-rotation angle alpha = ") +
               Degrees(r.RotationAngle);
    if (!detailed) return;
    const long double chord = 2 * radius * SinDeg(gamma / 2);
    // The same sector-minus-triangle formula as in AppendSectionLines, valid beyond 180° as well.
    const long double segment = (kPi * gamma / 180 - SinDeg(gamma)) * radius * radius / 2;
    // The arc of the segment is that of its angle, for angles beyond 180° too.
    const long double arc = 2 * kPi * radius * gamma / 360;
    out << QStringLiteral("Chord points : T1 ") + PointText(r.T1X, r.T1Y) + QStringLiteral("   T2 ") +
               PointText(r.T2X, r.T2Y);
    out << QStringLiteral("Arc length a = ") + Num(arc) + QStringLiteral("  Chord length c = ") + Num(chord) +
               QStringLiteral("  Height circular section h = ") + Num(r.SegmentHeight) +
               QStringLiteral("  Area circle section Aext = ") + Num(segment);
    out << PerimeterAndArea(radius, "Circle perimeter p = ");
}

void AppendRegularPolygonLines(QStringList& out, const TVieleck& r, bool detailed) {
    // Held as a floating value so that the divisions below keep their fractions; for 7 corners 180
    // / n is 25.71, not 25.
    const long double n = r.CornerCount, radius = r.Circumradius;
    out << QStringLiteral("M ") + PointText(r.CentreX, r.CentreY) + QStringLiteral("  Count of edges n = ") + Num(n, 0) +
               QStringLiteral("  Circumradius R = ") + Num(radius) + QStringLiteral("  Self-rotation angle alpha = ") +
               Degrees(r.RotationAngle);
    if (!detailed) return;
    const long double beta = 180 / n;   // half the centre angle
    // The side is a chord over the centre angle 2*beta. A hexagon with circumradius 2 has beta =
    // 30°, side 2, inradius 1.732, interior angle 120° and an angle sum of 720°.
    const long double side = 2 * radius * SinDeg(beta);
    out << QStringLiteral("Inradius r = ") + Num(radius * CosDeg(beta)) + QStringLiteral("  Side length s = ") +
               Num(side) + QStringLiteral("  Interior angle phi = ") + Degrees((n - 2) * 180 / n) +
               QStringLiteral("  Sum of angles = ") + Degrees((2 * n - 4) * 90);
    // Each corner joins n - 3 others by a diagonal, and each diagonal is counted from both ends,
    // hence the half: 9 for a hexagon, 0 for a triangle. That hexagon has area 10.392 and
    // perimeter 12.
    out << QStringLiteral("Sum of diagonals n = ") + Num((n - 3) * n / 2, 0) + QStringLiteral("  Area A = ") +
               Num(side * side * n / (4 * TanDeg(beta))) + QStringLiteral("  Perimeter p = ") + Num(n * side);
}

}  // namespace kv
